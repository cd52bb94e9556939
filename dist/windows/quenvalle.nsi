; quenvalle-setup.exe: installs quenvalle.exe into Program Files with a
; Start-menu entry and an entry in Add/Remove Programs; "/S" installs (and,
; for the uninstaller, removes) silently. dist/windows/CMakeLists.txt passes
; VERSION, PROGRAM, LICENSE_FILE, QT_LICENSES, BOOST_LICENSES and OUTFILE.
Unicode true
; A 64-bit installer for a 64-bit program (and one Wine runs without its 32-bit half).
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "x64.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quenvalle"

Name "Quenvalle"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Quenvalle"
RequestExecutionLevel admin
BrandingText "Quenvalle ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=2052 "ProductName" "Quenvalle"
VIAddVersionKey /LANG=2052 "FileDescription" "Quenvalle 安装程序"
VIAddVersionKey /LANG=2052 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "LegalCopyright" "GNU 通用公共许可证第 3 版或更新版本"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

; A 64-bit program: Program Files and the registry without redirection; the
; Start-menu entry is every user's, like the program.
Function .onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Section "Quenvalle"
    SetOutPath "$INSTDIR"
    File "${PROGRAM}"
    File "/oname=LICENSE.txt" "${LICENSE_FILE}"
    ; The program's libraries are linked in; their licences come with it.
    SetOutPath "$INSTDIR\licenses\Qt"
    File "${QT_LICENSES}\*.txt"
    SetOutPath "$INSTDIR\licenses\Boost"
    File "${BOOST_LICENSES}\*.txt"
    SetOutPath "$INSTDIR"

    CreateShortCut "$SMPROGRAMS\Quenvalle.lnk" "$INSTDIR\quenvalle.exe"

    WriteUninstaller "$INSTDIR\uninstall.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Quenvalle"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quenvalle.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Quenvalle"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\Quenvalle.lnk"
    Delete "$INSTDIR\quenvalle.exe"
    Delete "$INSTDIR\LICENSE.txt"
    RMDir /r "$INSTDIR\licenses"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
