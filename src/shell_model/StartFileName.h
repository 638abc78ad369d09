#pragma once

#include <QString>
#include <QStringList>

// The project file named on the command line: every argument after the
// program's name joined with one blank, so that a path with blanks typed
// without quotes comes back whole. Empty without arguments.
QString StartFileName(const QStringList& arguments);

// The same name made absolute against `workingFolder`, so that the running
// copy that opens it finds the file the user meant (it runs in its own folder).
QString AbsoluteStartFileName(const QStringList& arguments, const QString& workingFolder);
