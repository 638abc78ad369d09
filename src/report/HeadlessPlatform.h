#pragma once

// The charts are widgets, and widgets need an application object with a
// window-system platform, even when nothing is shown. On a machine without a
// display (a server, CI, a terminal over ssh) Qt's default platform cannot
// start, so a program that only draws reports chooses the off-screen one by
// itself. Call before creating the application object.
void UseOffscreenPlatformWithoutDisplay();
