/*
 * Reads and writes the desktop's own files under the XDG base folders: MIME glob patterns from the
 * caches and the user's XML packages, desktop entries, mimeapps.list default lists, and the user's
 * icons and MIME packages. Base folders come from environment variables with home-based fallbacks,
 * and every lookup walks ConfigDirs or DataDirs in order, the user's folder first, so the first
 * folder that answers decides. Nothing is cached: each query reads the files again. Writes go
 * through writeFile, which makes the folder and hands the bytes to WriteBytes, and UpdateDatabases
 * then runs the desktop's tools so their caches take in the user's files.
 */
#include "platform/Associations.h"
#include "base/FileWrite.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>

namespace xdg {
namespace {

// The variable counts only when it is absolute; an unset or empty variable also gives the
// fallback, since it doesn't start with a slash.
QString envDir(const char* name, const QString& fallback) {
    const QString v = qEnvironmentVariable(name);
    // A relative base folder would depend on where the program was started: the desktop ignores it.
    return v.startsWith(u'/') ? v : fallback;
}

// Empty and relative parts are dropped, and the fallback is used only when none remain:
// "/opt/share::rel:/usr/share" gives /opt/share and /usr/share.
QStringList envDirs(const char* name, const QStringList& fallback) {
    QStringList dirs;
    for (const QString& d : qEnvironmentVariable(name).split(u':', Qt::SkipEmptyParts))
        if (d.startsWith(u'/')) dirs.append(d);
    return dirs.isEmpty() ? fallback : dirs;
}

// Lower-cased, so "GNOME:Unity" gives "gnome" and "unity", the prefixes of the desktop-specific
// mimeapps.list files.
QStringList currentDesktops() {
    QStringList desks;
    for (const QString& d : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts))
        desks.append(d.toLower());
    return desks;
}

// Reads back \s, \n, \t, \r and \\; a backslash at the very end is kept as it is, and any other
// pair such as "\;" keeps its backslash.
QString unescape(const QString& v) {
    QString out;
    out.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] != u'\\' || i + 1 == v.size()) {
            out += v[i];
            continue;
        }
        const QChar c = v[++i];
        if (c == u's') out += u' ';
        else if (c == u'n') out += u'\n';
        else if (c == u't') out += u'\t';
        else if (c == u'r') out += u'\r';
        else if (c == u'\\') out += u'\\';
        else out += QStringLiteral("\\") + c; // not a string escape: left for the key's own rules
    }
    return out;
}

// The backslash is doubled first, so unescape reads the value back unchanged: "C:\x" is written as
// "C:\\x".
QString escape(const QString& v) {
    QString out;
    for (const QChar c : v) {
        if (c == u'\\') out += QStringLiteral("\\\\");
        else if (c == u'\n') out += QStringLiteral("\\n");
        else if (c == u'\t') out += QStringLiteral("\\t");
        else if (c == u'\r') out += QStringLiteral("\\r");
        else out += c;
    }
    return out;
}

// A missing file is not an error: it gives no lines and ok stays true; only a file that exists but
// won't open sets ok false and the reason. Lines are split at LF only, so callers trim a trailing
// CR.
QStringList readLines(const QString& path, bool* ok = nullptr, QString* error = nullptr) {
    QFile f(path);
    const bool exists = f.exists();
    const bool opened = exists && f.open(QIODevice::ReadOnly);
    if (ok) *ok = !exists || opened;
    if (exists && !opened && error) *error = f.errorString();
    if (!opened) return {};
    return QString::fromUtf8(f.readAll()).split(u'\n');
}

// The raw values of one group of a key file; the first of a repeated key counts.
QMap<QString, QString> readGroup(const QString& path, const QString& group) {
    QMap<QString, QString> keys;
    bool in = false;
    for (const QString& raw : readLines(path)) {
        const QString line = raw.trimmed();
        // Each header switches the state, so a group that appears twice is read both times, and
        // its values are compared exactly, case included.
        if (line.startsWith(u'[')) {
            in = line == u'[' + group + u']';
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // eq <= 0 skips lines without '=' and lines with an empty key.
        if (!in || line.startsWith(u'#') || eq <= 0) continue;
        const QString key = line.left(eq).trimmed();
        if (!keys.contains(key)) keys.insert(key, line.mid(eq + 1).trimmed());
    }
    return keys;
}

// A trailing semicolon makes no empty id: "a.desktop;b.desktop;" gives two.
QStringList idList(const QString& value) { return value.split(u';', Qt::SkipEmptyParts); }

// A folder that can't be made gives its reason when the file is written.
bool writeFile(const QString& path, const QByteArray& bytes, QString* error) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    return WriteBytes(path, bytes, error);
}

// A name with a slash must be an executable regular file; a bare name counts when it is found on
// PATH.
bool canStart(const QString& program) {
    if (program.isEmpty()) return false;
    if (program.contains(u'/')) {
        const QFileInfo fi(program);
        return fi.isFile() && fi.isExecutable();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// Every mimeapps.list in the order the desktop consults them.
QStringList mimeappsLists() {
    // With desktops {"kde"} and ConfigDirs {~/.config, /etc/xdg}, the order is
    // ~/.config/kde-mimeapps.list, ~/.config/mimeapps.list, /etc/xdg/kde-mimeapps.list,
    // /etc/xdg/mimeapps.list, then the same pairs in each data folder's applications.
    QStringList files;
    const QStringList desks = currentDesktops();
    auto add = [&](const QString& dir) {
        for (const QString& d : desks) files.append(dir + u'/' + d + QStringLiteral("-mimeapps.list"));
        files.append(dir + QStringLiteral("/mimeapps.list"));
    };
    for (const QString& d : ConfigDirs()) add(d);
    for (const QString& d : DataDirs()) add(d + QStringLiteral("/applications"));
    return files;
}

// The first id that EntryPath accepts, or empty when none is installed.
QString firstInstalled(const QStringList& ids) {
    for (const QString& id : ids)
        if (!EntryPath(id).isEmpty()) return id;
    return QString();
}

// Errors are passed through and output discarded; a tool that runs past a minute is killed, and
// the second wait gives it a moment to end.
void run(const QString& tool, const QStringList& args) {
    const QString exe = QStandardPaths::findExecutable(tool);
    if (exe.isEmpty()) return; // a desktop without the tool reads the files themselves
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(exe, args);
    if (!p.waitForFinished(60000)) p.kill();
    p.waitForFinished(1000);
}

// The group of mimeapps.list that names the default applications.
const QString kDefaults = QStringLiteral("Default Applications");

// One pattern of a MIME type, its weight, and whether it must match case-sensitively.
struct Glob {
    int weight;
    QString type;
    QString pattern;
    bool cs;
};
// Clears the type's patterns in the folders below.
const QString kNoGlobs = QStringLiteral("__NOGLOBS__");

// globs2 lines are weight:type:pattern with optional comma-separated flags; the older globs file
// has only type:pattern, so the default weight is put in front to line the fields up.
QList<Glob> cacheGlobs(const QString& dir) {
    QList<Glob> globs;
    bool v2 = true;
    QStringList lines = readLines(dir + QStringLiteral("/mime/globs2"));
    if (lines.isEmpty()) {
        lines = readLines(dir + QStringLiteral("/mime/globs"));
        v2 = false;
    }
    for (const QString& line : lines) {
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        QStringList f = line.split(u':');
        if (!v2) f.prepend(QString::number(kDefaultWeight));
        if (f.size() < 3) continue;
        // Only the "cs" flag is read; a line with fewer than three fields was skipped above.
        globs.append({f[0].toInt(), f[1], f[2], f.size() > 3 && f[3].split(u',').contains(QStringLiteral("cs"))});
    }
    return globs;
}

// The patterns of the user's own MIME packages: the desktop's tool compiles them into the
// folder's cache, but where it is not installed they are only in the packages.
QList<Glob> packageGlobs(const QString& dir) {
    // Packages are read in file-name order, and each glob belongs to the mime-type element last
    // opened; glob-deleteall becomes a kNoGlobs entry. Only the exact attribute "true" makes a
    // glob case-sensitive.
    QList<Glob> globs;
    const QString folder = dir + QStringLiteral("/mime/packages/");
    for (const QString& file : QDir(folder).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
        QFile f(folder + file);
        if (!f.open(QIODevice::ReadOnly)) continue;
        QXmlStreamReader r(&f);
        QString type;
        while (!r.atEnd()) {
            if (r.readNext() != QXmlStreamReader::StartElement) continue;
            const QXmlStreamAttributes a = r.attributes();
            if (r.name() == u"mime-type") type = a.value(QStringLiteral("type")).toString();
            else if (r.name() == u"glob-deleteall") globs.append({0, type, kNoGlobs, false});
            else if (r.name() == u"glob")
                globs.append({a.hasAttribute(QStringLiteral("weight")) ? a.value(QStringLiteral("weight")).toInt()
                                                                       : kDefaultWeight,
                              type, a.value(QStringLiteral("pattern")).toString(),
                              a.value(QStringLiteral("case-sensitive")) == u"true"});
        }
    }
    return globs;
}

// Every pattern the desktop knows, but those of types that a more important folder cleared.
QList<Glob> knownGlobs() {
    // A type cleared in one folder loses the patterns of every later folder but keeps those of its
    // own, since the cleared types are blocked only after the folder is read. Example: a user
    // package with glob-deleteall and "*.foo" for one type keeps "*.foo" and drops that type's
    // patterns from /usr/share.
    QList<Glob> globs;
    QStringList blocked;
    const QString user = DataHome();
    for (const QString& dir : DataDirs()) {
        QList<Glob> here = cacheGlobs(dir);
        if (dir == user) here += packageGlobs(dir);
        QStringList cleared;
        for (const Glob& g : here) {
            if (g.pattern == kNoGlobs) cleared.append(g.type);
            else if (!blocked.contains(g.type)) globs.append(g);
        }
        blocked += cleared;
    }
    return globs;
}
} // namespace

QString DataHome() { return envDir("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share")); }
QString ConfigHome() { return envDir("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config")); }

// The user's data folder always comes first, ahead of the system folders.
QStringList DataDirs() {
    return QStringList{DataHome()} +
           envDirs("XDG_DATA_DIRS", {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")});
}

QStringList ConfigDirs() {
    return QStringList{ConfigHome()} + envDirs("XDG_CONFIG_DIRS", {QStringLiteral("/etc/xdg")});
}

// ext carries its dot, as CanOpen passes ".txt"; "x" is put in front so that "*.txt" has a name
// before the dot to match.
QStringList TypesOfExt(const QString& ext, const QStringList& ignored) {
    const QString name = QStringLiteral("x") + ext;
    struct Match {
        int weight;
        qsizetype length;
        QString type;
    };
    QList<Match> matches;
    for (const Glob& g : knownGlobs()) {
        if (ignored.contains(g.type)) continue;
        // A case-sensitive pattern is matched against the usual lower-case spelling.
        const QString subject = g.cs ? QStringLiteral("x") + ext.toLower() : name;
        const Qt::CaseSensitivity c = g.cs ? Qt::CaseSensitive : Qt::CaseInsensitive;
        const QString& glob = g.pattern;
        // Most patterns are "*.ext": compared directly, the rest as wildcards.
        const bool simple =
            glob.startsWith(QStringLiteral("*.")) &&
            std::none_of(glob.begin() + 1, glob.end(), [](QChar ch) { return ch == u'*' || ch == u'?' || ch == u'['; });
        // "*.txt" hits when the name ends with ".txt" and has something before it: for ".TXT" the
        // name "x.TXT" matches case-insensitively and its 5 characters exceed the 4 of ".txt".
        const bool hit = simple ? subject.endsWith(glob.mid(1), c) && subject.size() > glob.size() - 1
                                : QRegularExpression(QRegularExpression::wildcardToRegularExpression(glob),
                                                     g.cs ? QRegularExpression::NoPatternOption
                                                          : QRegularExpression::CaseInsensitiveOption)
                                      .match(subject)
                                      .hasMatch();
        if (hit) matches.append({g.weight, glob.size(), g.type});
    }
    // The highest weight wins and ties go to the longest pattern; every match with both is kept
    // once, in pattern order, and no match gives an empty list.
    int best = -1;
    qsizetype longest = -1;
    for (const Match& m : matches) {
        if (m.weight > best || (m.weight == best && m.length > longest)) {
            best = m.weight;
            longest = m.length;
        }
    }
    QStringList types;
    for (const Match& m : matches)
        if (m.weight == best && m.length == longest && !types.contains(m.type)) types.append(m.type);
    return types;
}

// Patterns in folder order, user first, each once; those of a cleared type are already gone.
QStringList PatternsOfType(const QString& type) {
    QStringList patterns;
    for (const Glob& g : knownGlobs())
        if (g.type == type && !patterns.contains(g.pattern)) patterns.append(g.pattern);
    return patterns;
}

// Values of the Desktop Entry group with their string escapes read back.
QMap<QString, QString> ReadEntry(const QString& path) {
    QMap<QString, QString> keys = readGroup(path, QStringLiteral("Desktop Entry"));
    for (QString& v : keys) v = unescape(v);
    return keys;
}

// A quoted program ends at the next quote, with a backslash taking the next character as it is;
// otherwise it ends at the first space. "\"/opt/my app/run\" %U" gives /opt/my app/run, and "%%"
// becomes "%".
QString ExecProgram(const QString& exec) {
    const QString s = exec.trimmed();
    QString prog;
    if (s.startsWith(u'"')) {
        for (qsizetype i = 1; i < s.size() && s[i] != u'"'; ++i) {
            if (s[i] == u'\\' && i + 1 < s.size()) ++i;
            prog += s[i];
        }
    } else {
        prog = s.section(u' ', 0, 0);
    }
    return prog.replace(QStringLiteral("%%"), QStringLiteral("%"));
}

QString ExecQuote(const QString& arg) {
    // Quoted only when it must be: some readers of the desktop's entries take the first word
    // of the line as it stands.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    const bool quote =
        arg.isEmpty() || std::any_of(arg.begin(), arg.end(), [](QChar c) { return reserved.contains(c); });
    QString q = quote ? QStringLiteral("\"") : QString();
    for (const QChar c : arg) {
        if (quote && (c == u'"' || c == u'`' || c == u'$' || c == u'\\')) q += u'\\';
        q += c;
        if (c == u'%') q += u'%';
    }
    return quote ? q + u'"' : q;
}

QString EntryPath(const QString& id) {
    // Only a plain name ending in .desktop is looked up; anything with a slash gives empty.
    if (!id.endsWith(QStringLiteral(".desktop")) || id.contains(u'/')) return QString();
    for (const QString& dir : DataDirs()) {
        const QString base = dir + QStringLiteral("/applications/");
        // "vendor-app.desktop" may also live as vendor/app.desktop.
        QStringList candidates{base + id};
        // For "org-foo-bar.desktop" the candidates are org-foo-bar.desktop, org/foo-bar.desktop
        // and org-foo/bar.desktop; i > 0 keeps a leading dash from splitting.
        for (qsizetype i = id.indexOf(u'-'); i > 0; i = id.indexOf(u'-', i + 1))
            candidates.append(base + id.left(i) + u'/' + id.mid(i + 1));
        for (const QString& path : candidates) {
            if (!QFileInfo(path).isFile()) continue;
            // The first folder that has the entry decides, even when it hides it.
            const QMap<QString, QString> e = ReadEntry(path);
            if (e.value(QStringLiteral("Hidden")) == u"true") return QString();
            const QString tryExec = e.value(QStringLiteral("TryExec"));
            if (!tryExec.isEmpty() && !canStart(tryExec)) return QString();
            const QString exec = e.value(QStringLiteral("Exec"));
            // An entry without Exec counts only when it can be started over D-Bus.
            if (exec.isEmpty()) return e.value(QStringLiteral("DBusActivatable")) == u"true" ? path : QString();
            return canStart(ExecProgram(exec)) ? path : QString();
        }
    }
    return QString();
}

// Three passes: the default lists of every mimeapps.list, then their Added Associations, then each
// data folder's mimeinfo.cache. Only a default names the list file it came from; no installed id
// gives an empty result.
DefaultApp DefaultAppOf(const QString& type) {
    const QStringList lists = mimeappsLists();
    for (const QString& f : lists) {
        const QString id = firstInstalled(DefaultList(f, type));
        if (!id.isEmpty()) return {id, f};
    }
    for (const QString& f : lists) {
        const QString id = firstInstalled(idList(readGroup(f, QStringLiteral("Added Associations")).value(type)));
        if (!id.isEmpty()) return {id, QString()};
    }
    for (const QString& dir : DataDirs()) {
        const QString cache = dir + QStringLiteral("/applications/mimeinfo.cache");
        const QString id = firstInstalled(idList(readGroup(cache, QStringLiteral("MIME Cache")).value(type)));
        if (!id.isEmpty()) return {id, QString()};
    }
    return {};
}

// Desktop-specific lists only when they exist; the generic list is always named, even absent, so
// there is one to write.
QStringList UserMimeAppsLists() {
    QStringList files;
    for (const QString& d : currentDesktops()) {
        const QString f = ConfigHome() + u'/' + d + QStringLiteral("-mimeapps.list");
        if (QFileInfo::exists(f)) files.append(f);
    }
    files.append(ConfigHome() + QStringLiteral("/mimeapps.list"));
    return files;
}

QStringList DefaultList(const QString& mimeappsList, const QString& type) {
    return idList(readGroup(mimeappsList, kDefaults).value(type));
}

// A missing file reads as empty; only one that exists but can't be read fails. Empty ids remove
// the type's line.
bool SetDefaultList(const QString& mimeappsList, const QString& type, const QStringList& ids, QString* error) {
    bool readable = true;
    QStringList lines = readLines(mimeappsList, &readable, error);
    if (!readable) return false;
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
    const QString newLine = ids.isEmpty() ? QString() : type + u'=' + ids.join(u';') + u';';
    // group is the first Default Applications header and end the next header after it, or the end
    // of the file; later groups of that name are not touched.
    qsizetype group = -1, end = lines.size();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString t = lines[i].trimmed();
        if (!t.startsWith(u'[')) continue;
        if (group >= 0) {
            end = i;
            break;
        }
        if (t == u'[' + kDefaults + u']') group = i;
    }
    bool done = false;
    if (group >= 0) {
        // Only the first line with this type's key is replaced or removed.
        for (qsizetype i = group + 1; i < end && !done; ++i) {
            const QString t = lines[i].trimmed();
            const qsizetype eq = t.indexOf(u'=');
            if (eq <= 0 || t.startsWith(u'#') || t.left(eq).trimmed() != type) continue;
            if (newLine.isEmpty()) lines.removeAt(i);
            else lines[i] = newLine;
            done = true;
        }
        if (!done && !newLine.isEmpty()) {
            // After the group's last entry, before any blank lines that separate it.
            qsizetype at = end;
            while (at > group + 1 && lines[at - 1].trimmed().isEmpty()) --at;
            lines.insert(at, newLine);
        }
    } else if (!newLine.isEmpty()) {
        if (!lines.isEmpty()) lines.append(QString());
        lines.append(u'[' + kDefaults + u']');
        lines.append(newLine);
    } else {
        return true; // nothing to remove
    }
    // Lines joined with LF and a final LF, written as UTF-8.
    return writeFile(mimeappsList, (lines.join(u'\n') + u'\n').toUtf8(), error);
}

// True when any value in the user's default groups names the id, for any type.
bool UserListsName(const QString& id) {
    for (const QString& f : UserMimeAppsLists())
        for (const QString& v : readGroup(f, kDefaults))
            if (idList(v).contains(id)) return true;
    return false;
}

QString UserEntryPath(const QString& id) { return DataHome() + QStringLiteral("/applications/") + id; }

// The header first, then the keys in the given order with escaped values; an existing entry is
// replaced.
bool WriteUserEntry(const QString& id, const QList<QPair<QString, QString>>& keys, QString* error) {
    QString text = QStringLiteral("[Desktop Entry]\n");
    for (const auto& [k, v] : keys) text += k + u'=' + escape(v) + u'\n';
    return writeFile(UserEntryPath(id), text.toUtf8(), error);
}

QStringList UserIconFiles(const QString& name) {
    QStringList files;
    const QString theme = DataHome() + QStringLiteral("/icons/hicolor");
    // Size folders come in name order, so "128x128" comes before "16x16".
    for (const QString& size : QDir(theme).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString f = theme + u'/' + size + QStringLiteral("/mimetypes/") + name + QStringLiteral(".png");
        if (QFileInfo::exists(f)) files.append(f);
    }
    return files;
}

QString UserIconPath(const QString& name, int size) {
    // A size of 48 gives the folder 48x48.
    return DataHome() + QStringLiteral("/icons/hicolor/%1x%1/mimetypes/").arg(size) + name + QStringLiteral(".png");
}

bool InstallUserIcon(const QString& name, const QImage& image, QString* error) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        if (error) *error = QStringLiteral("The icon could not be made.");
        return false;
    }
    // The folder is chosen by the image's width alone.
    return writeFile(UserIconPath(name, image.width()), png, error);
}

QString UserMimePackage(const QString& name) {
    return DataHome() + QStringLiteral("/mime/packages/") + name + QStringLiteral(".xml");
}

bool WriteUserMimePackage(const QString& name, const QList<UserType>& types, QString* error) {
    const QString path = UserMimePackage(name);
    // No types means the package is removed; a package already absent counts as done.
    if (types.isEmpty()) {
        QFile f(path);
        if (!f.exists() || f.remove()) return true;
        if (error) *error = f.errorString();
        return false;
    }
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("mime-info"));
    w.writeDefaultNamespace(QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    for (const UserType& t : types) {
        w.writeStartElement(QStringLiteral("mime-type"));
        w.writeAttribute(QStringLiteral("type"), t.type);
        for (const QString& p : t.parents) {
            w.writeEmptyElement(QStringLiteral("sub-class-of"));
            w.writeAttribute(QStringLiteral("type"), p);
        }
        if (!t.comment.isEmpty()) w.writeTextElement(QStringLiteral("comment"), t.comment);
        if (!t.icon.isEmpty()) {
            w.writeEmptyElement(QStringLiteral("icon"));
            w.writeAttribute(QStringLiteral("name"), t.icon);
        }
        for (const QString& g : t.globs) {
            w.writeEmptyElement(QStringLiteral("glob"));
            w.writeAttribute(QStringLiteral("pattern"), g);
            // The one weight of the type goes on each of its globs, and only when it differs from
            // the default.
            if (t.weight != kDefaultWeight) w.writeAttribute(QStringLiteral("weight"), QString::number(t.weight));
        }
        w.writeEndElement();
    }
    w.writeEndDocument();
    return writeFile(path, xml, error);
}

bool CanOpen(const QUrl& url) {
    QStringList types;
    if (url.isLocalFile()) {
        const QString name = url.fileName();
        // The extension is taken after the last dot, so ".bashrc" gives ".bashrc" and a name
        // without a dot gives no type.
        if (name.contains(u'.')) types = TypesOfExt(name.mid(name.lastIndexOf(u'.')));
    } else {
        types = {QStringLiteral("x-scheme-handler/") + url.scheme().toLower()};
    }
    for (const QString& type : types)
        if (!DefaultAppOf(type).id.isEmpty()) return true;
    // Without a handler, mail can't fall back to a browser; other URLs may.
    if (url.scheme() == u"mailto") return false;
    // Each $BROWSER entry is judged by its first word, followed by a fixed list of common
    // browsers.
    QStringList browsers = qEnvironmentVariable("BROWSER").split(u':', Qt::SkipEmptyParts);
    browsers << QStringLiteral("x-www-browser") << QStringLiteral("www-browser") << QStringLiteral("firefox")
             << QStringLiteral("chromium") << QStringLiteral("chromium-browser") << QStringLiteral("google-chrome")
             << QStringLiteral("epiphany") << QStringLiteral("konqueror");
    return std::any_of(browsers.begin(), browsers.end(),
                       [](const QString& b) { return canStart(b.trimmed().section(u' ', 0, 0)); });
}

void UpdateDatabases() {
    const QString mime = DataHome() + QStringLiteral("/mime");
    // Each tool runs only when its folder exists, and run does nothing when the tool isn't
    // installed.
    if (QFileInfo(mime + QStringLiteral("/packages")).isDir()) run(QStringLiteral("update-mime-database"), {mime});
    const QString apps = DataHome() + QStringLiteral("/applications");
    if (QFileInfo(apps).isDir()) run(QStringLiteral("update-desktop-database"), {apps});
}

} // namespace xdg
