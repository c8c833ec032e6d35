// A file written whole or not at all: the bytes as its whole content, or
// the file as it was. Every write is checked (unbuffered, so that none is
// left to a flush whose failure would go unseen) and synced before the new
// file takes the old one's place, so that a full disk leaves the file as
// it was and says so.
#pragma once

#include <QByteArray>
#include <QString>

// Empty where it was written, else why not, in Hungarian, naming the file.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);
