#pragma once

// What a screen reader sees beyond Qt's own accessible interfaces: the main
// window is a frame (Qt makes a plain widget a filler); a group box leaves
// out of its children the controls hidden on purpose (the main window's
// never-shown test button); and the notification popup is an alert named by
// its title and described by its body, so that a reader announces it as it
// appears. Installed once, before the first window.
void installAccessibleInterfaces();
