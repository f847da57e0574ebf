/*
 * Builds and inspects zip packages and folder trees with libzip and Qt. maakZip writes entries to
 * a package in a temporary folder and returns its bytes. leesZip opens a package with consistency
 * checks and reads every entry whole, failing the running test through QVERIFY2 when it cannot.
 * mapInhoud takes a snapshot of a folder tree as path-to-bytes, and schrijfBestand writes a file
 * after creating its folders.
 */
#include "support/proefzip.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <zip.h>

namespace kvp::test {

QByteArray maakZip(const QList<ProefIngang>& ingangen) {
    QTemporaryDir map;
    const QByteArray pad = QFile::encodeName(map.filePath(QStringLiteral("p.zip")));
    int code = 0;
    // If the package cannot be created, the function returns an empty QByteArray.
    zip_t* za = zip_open(pad.constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!za)
        return {};
    for (const ProefIngang& in : ingangen) {
        // With freep 0, libzip does not free the buffer. The data must stay valid until zip_close,
        // which holds because ingangen outlives the loop.
        zip_source_t* src = zip_source_buffer(za, in.inhoud.constData(), in.inhoud.size(), 0);
        // ZIP_FL_ENC_RAW keeps the name bytes exactly as given, with no encoding conversion.
        const zip_int64_t i = zip_file_add(za, in.naam.constData(), src, ZIP_FL_ENC_RAW);
        // A source that failed to be added is not owned by the archive, so it is freed here and
        // the entry is skipped.
        if (i < 0) {
            zip_source_free(src);
            continue;
        }
        // The entry is stored rather than compressed, so its contents appear verbatim inside the
        // returned bytes.
        zip_set_file_compression(za, zip_uint64_t(i), ZIP_CM_STORE, 0);
        // Sets a Unix file mode in the upper 16 bits of the external attributes. S_IFLNK marks the
        // entry as a symbolic link whose data is its target.
        if (in.link)
            zip_file_set_external_attributes(za, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    // zip_close writes the file; if it fails, the archive is still open and must be discarded.
    if (zip_close(za) != 0) {
        zip_discard(za);
        return {};
    }
    QFile f(map.filePath(QStringLiteral("p.zip")));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

QMap<QByteArray, QByteArray> leesZip(const QString& pakket) {
    QMap<QByteArray, QByteArray> uit;
    int code = 0;
    zip_t* za = zip_open(QFile::encodeName(pakket).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    // QVERIFY2 returns from the function it sits in, so it is wrapped in a lambda returning void.
    // The test is marked failed, and this function still returns the empty map.
    [&] { QVERIFY2(za, qPrintable(QStringLiteral("libzip kan %1 niet openen").arg(pakket))); }();
    if (!za)
        return uit;
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(za, zip_uint64_t(i), 0, &st);
        // Sized from the stat so zip_fread fills it exactly; a folder entry has size 0 and stays
        // empty.
        QByteArray inhoud(qsizetype(st.size), '\0');
        zip_file_t* f = zip_fopen_index(za, zip_uint64_t(i), 0);
        const zip_int64_t n = f ? zip_fread(f, inhoud.data(), st.size) : -1;
        if (f)
            zip_fclose(f);
        // A short read or an entry that will not open fails the test, but the zero-filled buffer
        // is still inserted.
        [&] { QVERIFY2(n == zip_int64_t(st.size), st.name); }();
        uit.insert(QByteArray(st.name), inhoud);
    }
    zip_discard(za);
    return uit;
}

// Links are recorded, not followed, because the iterator is not given FollowSymlinks.
QMap<QString, QByteArray> mapInhoud(const QString& map) {
    QMap<QString, QByteArray> uit;
    QDirIterator it(map, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir basis(map);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString naam = basis.relativeFilePath(info.filePath());
        if (info.isSymLink()) {
            uit.insert(naam, "->" + QFile::encodeName(info.symLinkTarget()));
        } else if (info.isDir()) {
            uit.insert(naam + QLatin1Char('/'), {});
        } else {
            QFile f(info.filePath());
            f.open(QIODevice::ReadOnly);
            uit.insert(naam, f.readAll());
        }
    }
    return uit;
}

void schrijfBestand(const QString& pad, const QByteArray& inhoud) {
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    // Adds owner write permission first, so an existing read-only file can be overwritten; for a
    // file that does not exist yet, the call simply fails.
    f.setPermissions(f.permissions() | QFileDevice::WriteOwner);
    [&] { QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(pad)); }();
    f.write(inhoud);
}

} // namespace kvp::test
