// Writing files whole or not at all. Every file the two programs write goes through WriteBytes,
// so that a disk that takes only part of a file never leaves a cut file in place of the old one.
// PriorFile and FileRollback keep what lay at paths before a group of writes, so that a group
// that fails half-way can be put back.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Replaces the file at path by bytes in one step. On any failure the old file (or its absence)
// stays byte for byte, and error gets the system's reason.
bool WriteBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// What lies at one path now.
class PriorFile {
public:
    // False when an existing file can't be read, and so could not be put back.
    bool take(const QString& path);
    // Puts the file back byte for byte, or removes it when there was none; false (and the
    // system's reason) when that failed.
    bool restore(QString* error = nullptr) const;
    const QString& path() const { return path_; }
    bool existed() const { return existed_; }

private:
    QString path_;
    bool existed_ = false;
    QByteArray bytes_;
};

// What lay at every path a group of writes touches, each as it was before the group's first write.
class FileRollback {
public:
    // Notes the path before it is written or removed; a path noted before keeps its first state.
    // False when an existing file can't be read.
    bool keep(const QString& path);
    // Puts every noted file back; false when one could not be, with the paths and reasons.
    bool restore(QString* error = nullptr) const;

private:
    QList<PriorFile> files_;
};
