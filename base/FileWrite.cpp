#include "base/FileWrite.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <unistd.h>

bool WriteBytes(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile f(path);
    // Unbuffered: QSaveFile::commit() takes a failed flush of Qt's buffer for success and puts the
    // cut file in place, so every byte must reach the system, and be checked, before it.
    bool ok = f.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    QString why;
    // A short write (a full disk, a file-size limit) gives no reason; the write of the rest
    // fails with the system's.
    for (qsizetype done = 0; ok && done < bytes.size();) {
        const qint64 w = f.write(bytes.constData() + done, bytes.size() - done);
        if (w <= 0) ok = false;
        else done += w;
    }
    if (ok) ok = f.flush() && f.error() == QFileDevice::NoError;
    // Some file systems report a full disk only when the data goes out to it.
    if (ok && ::fsync(f.handle()) != 0) {
        why = qt_error_string(errno);
        ok = false;
    }
    if (ok) ok = f.commit();
    if (!ok) {
        if (why.isEmpty()) why = f.errorString();
        f.cancelWriting();
        if (error) *error = why;
    }
    return ok;
}

bool PriorFile::take(const QString& path) {
    path_ = path;
    bytes_.clear();
    QFile f(path);
    existed_ = f.exists();
    if (!existed_) return true;
    if (!f.open(QIODevice::ReadOnly)) return false;
    bytes_ = f.readAll();
    return f.error() == QFileDevice::NoError;
}

bool PriorFile::restore(QString* error) const {
    if (existed_) return WriteBytes(path_, bytes_, error);
    QFile f(path_);
    if (!f.exists() || f.remove()) return true;
    if (error) *error = f.errorString();
    return false;
}

bool FileRollback::keep(const QString& path) {
    for (const PriorFile& p : files_)
        if (p.path() == path) return true;
    PriorFile p;
    if (!p.take(path)) return false;
    files_.append(p);
    return true;
}

bool FileRollback::restore(QString* error) const {
    bool ok = true;
    QString why;
    for (qsizetype i = files_.size() - 1; i >= 0; --i) {
        QString reason;
        if (files_[i].restore(&reason)) continue;
        ok = false;
        why += (why.isEmpty() ? QString() : QStringLiteral("\r\n")) + files_[i].path() + QStringLiteral(": ") + reason;
    }
    if (!ok && error) *error = why;
    return ok;
}
