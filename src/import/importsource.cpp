// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/importsource.h"

#include "catalogue/cp1252.h"
#include "files/fileio.h"
#include "files/filelayer.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// A class for lupdate to find the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ImportSource)
};

} // namespace

bool openImportFile(QFile &file, const QString &path, QString &error)
{
    const QString shown = QDir::toNativeSeparators(path);
    // The file layer's one checked open: never blocks on a pipe, never opens a device.
    int fd = -1;
    const int r = fileio::openRead(QFile::encodeName(path).constData(), fd);
    // This result has to be tested before the general one, whose value is passed to
    // fileErrorText() as an error number.
    if (r == fileio::NotRegularFile) {
        error = Texts::tr("%1 is not a file that can be imported (a folder, pipe or device).").arg(shown);
        return false;
    }
    if (r != 0) {
        error = Texts::tr("%1 cannot be read: %2").arg(shown, fileErrorText(r));
        return false;
    }
    // On success the descriptor belongs to file, which closes it. On failure it is still this
    // function's to close, or it would leak.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        fileio::closeFile(fd);
        error = Texts::tr("%1 cannot be read: %2").arg(shown, file.errorString());
        return false;
    }
    return true;
}

// Takes the file in pieces of any size: m_need and m_lead carry a sequence split between two
// calls. The byte-order mark is looked for only in the first piece that is not empty, so its three
// bytes must arrive together.
void EncodingEvidence::feed(const char *bytes, qsizetype size)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes);
    qsizetype i = 0;
    if (!m_started && size > 0) {
        m_started = true;
        if (size >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) {
            m_bom = true;
            i = 3;
        }
    }
    for (; i < size; ++i) {
        const unsigned char b = p[i];
        // Tested before the UTF-8 checks so that bytes inside a sequence count too: "Á" in UTF-8
        // is C3 81, and 81 is one of these.
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            m_undefined1252 = true;
        if (!m_valid)
            continue;
        if (m_need > 0) {
            bool ok = b >= 0x80 && b <= 0xBF;
            // m_lead is set only until the second byte has been checked; later bytes need just the
            // range 80 to BF. The F4 limit keeps code points up to U+10FFFF.
            if (ok && m_lead) {
                // The second byte rules out overlong forms and surrogates.
                if ((m_lead == 0xE0 && b < 0xA0) || (m_lead == 0xED && b > 0x9F) || (m_lead == 0xF0 && b < 0x90)
                    || (m_lead == 0xF4 && b > 0x8F))
                    ok = false;
                m_lead = 0;
            }
            if (!ok) {
                m_valid = false;
                continue;
            }
            --m_need;
            continue;
        }
        if (b < 0x80)
            continue;
        m_lead = b;
        // For "é", C3 sets m_need to 1 and counts one sequence, then A9 brings m_need back to 0.
        // Stray continuation bytes, C0, C1 and F5 upwards match no branch and make the text
        // invalid.
        if (b >= 0xC2 && b <= 0xDF) {
            m_need = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            m_need = 2;
        } else if (b >= 0xF0 && b <= 0xF4) {
            m_need = 3;
            m_fourByte = true;
        } else {
            m_valid = false;
            continue;
        }
        ++m_multibyte;
    }
}

TextEncoding EncodingEvidence::encoding(bool ownExportForm) const
{
    if (m_bom)
        return TextEncoding::Utf8;
    // Pure ASCII ends here as well; it reads the same in both encodings.
    if (!validUtf8() || m_multibyte == 0)
        return TextEncoding::Windows1252;
    if (ownExportForm)
        return implausibleAs1252() ? TextEncoding::Utf8 : TextEncoding::Windows1252;
    return TextEncoding::Utf8;
}

// Reads to the end although only the first 64 KB are kept, because one invalid byte late in the
// file can still decide the encoding.
SourceSample sampleSource(QIODevice &device, qint64 maxBytes)
{
    constexpr qsizetype HeadBytes = 64 * 1024;
    SourceSample sample;
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 got = device.read(chunk.data(), chunk.size());
        if (got < 0) {
            sample.error = Texts::tr("The file cannot be read: %1").arg(device.errorString());
            return sample;
        }
        if (got == 0)
            break;
        total += got;
        if (total > maxBytes) {
            sample.error = Texts::tr("The file is larger than %1 MB.").arg(maxBytes >> 20);
            return sample;
        }
        sample.evidence.feed(chunk.constData(), qsizetype(got));
        // A read may return less than a full chunk, so the head is topped up: with 60 KB held and
        // 10 KB read, 4 KB are added.
        if (sample.head.size() < HeadBytes)
            sample.head.append(chunk.constData(), qMin<qsizetype>(qsizetype(got), HeadBytes - sample.head.size()));
    }
    // Above 0 means there is a line feed with a byte before it to look at; -1 (none in the head)
    // and 0 both give false.
    const qsizetype lf = sample.head.indexOf('\n');
    sample.crlfLines = lf > 0 && sample.head.at(lf - 1) == '\r';
    return sample;
}

QString decodeHead(const QByteArray &head, TextEncoding encoding)
{
    if (encoding == TextEncoding::Windows1252)
        return fromCp1252(head);
    const qsizetype skip = head.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    // A sequence cut at the end of the head is left out, not shown as U+FFFD.
    QStringDecoder decoder(QStringDecoder::Utf8);
    return decoder.decode(QByteArrayView(head).sliced(skip));
}
