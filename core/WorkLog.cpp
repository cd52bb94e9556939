/*
 * Runs the work log's Clear and Export commands through a WorkLogView, so they work without a
 * window. Clear replaces the text only after OK. Export asks for a path and remembers it, writes
 * the log's GBK bytes with replaceFileContent, then reports success or the failure's cause.
 */
#include "WorkLog.h"

#include "FileReplace.h"
#include "Gbk.h"
#include "Texts.h"
#include "WorkLogView.h"

// Written and Failed have no cause text of their own, so both fall through to the general
// write-error text.
static const QByteArray &causeText(FileWriteResult result)
{
    switch (result) {
    case FileWriteResult::NoPermission: return texts().causeNoPermission;
    case FileWriteResult::DiskFull: return texts().causeDiskFull;
    case FileWriteResult::NotRegularFile: return texts().causeNotRegularFile;
    case FileWriteResult::FolderMissing: return texts().causeFolderMissing;
    case FileWriteResult::NameTooLong: return texts().causeNameTooLong;
    case FileWriteResult::Written:
    case FileWriteResult::Failed: break;
    }
    return texts().causeWriteError;
}

WorkLog::WorkLog(WorkLogView &view)
    : m_view(view)
{ }

void WorkLog::clearLog()
{
    if (m_view.askQuestion(texts().clearQuestion, texts().questionCaption))
        m_view.setLogText(texts().clearedLog);
}

void WorkLog::exportLog()
{
    const std::optional<QString> path = m_view.askSavePath(m_lastPath);
    if (!path)
        return;
    // Stored before writing, so even a failed export proposes this path next time.
    m_lastPath = *path;

    // Read after the dialog has closed: entries appended while it was open
    // belong to the export.
    const QByteArray log = m_view.logText();
    const FileWriteResult result = replaceFileContent(m_lastPath, log);
    if (result == FileWriteResult::Written) {
        m_view.showMessage(texts().exportSucceeded, texts().informationCaption);
        return;
    }
    // The path is converted to GBK so that it joins the other message bytes in one encoding.
    m_view.showMessage(texts().exportFailed + Gbk::fromUnicode(m_lastPath) + texts().lineBreak
                           + texts().failureCausePrefix + causeText(result),
                       texts().informationCaption);
}
