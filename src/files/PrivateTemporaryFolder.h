#pragma once

// A new folder that only the user can enter, for files the program hands to
// other programs (the mail attachment). Its name is unique, so nothing in the
// shared temporary folder can be guessed, pre-created or replaced by another
// user. It stays after the program ends, because the mail program may read
// the attachment later; the program's own folders older than a day are
// removed when a new one is made, so that they do not pile up.

#include <QString>

// The path of the new folder inside `parent` (the system's temporary folder
// by default), or an empty text when it could not be made.
QString CreatePrivateTemporaryFolder(const QString& parent = {});
