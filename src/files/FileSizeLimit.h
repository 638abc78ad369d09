#pragma once

// A limit on the size of the files a process writes (`ulimit -f`, usual under
// job schedulers and in containers) ends the process with SIGXFSZ on the
// first write past it: no message, no clean-up, temporary files left behind.
// The programs ignore that signal, so that such a write fails with EFBIG
// ("File too large") and is explained like a full disk.
void IgnoreFileSizeLimitSignal();
