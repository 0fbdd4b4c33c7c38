// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file an import reads: opened only when it is a regular file, without
// waiting on a pipe, and looked at once to choose its encoding and delimiter.
#include "import/delimitedreader.h"

#include <QFile>
#include <QString>

// Opens path for reading; a folder, pipe, device or socket is refused
// before it is opened (so a pipe cannot block). False with error set on failure.
bool openImportFile(QFile &file, const QString &path, QString &error);

// What the bytes say about their encoding, gathered as they stream past.
class EncodingEvidence {
public:
    void feed(const char *bytes, qsizetype size);
    bool byteOrderMark() const { return m_bom; }
    bool validUtf8() const { return m_valid && m_need == 0; }
    // Sequences of two or more bytes (letters beyond ASCII in UTF-8).
    qint64 multibyte() const { return m_multibyte; }
    // Bytes that Windows-1252 leaves undefined, or four-byte sequences: no
    // Windows-1252 text plausibly holds them.
    bool implausibleAs1252() const { return m_undefined1252 || m_fourByte; }

    // UTF-8 only on evidence: a byte-order mark, or valid UTF-8 with letters
    // beyond ASCII. For a file in the program's own export form (always
    // Windows-1252) valid UTF-8 is not enough, since Windows-1252 text such
    // as "Ã©" is valid UTF-8 too; then only bytes no Windows-1252 text holds count.
    TextEncoding encoding(bool ownExportForm) const;

private:
    bool m_started = false, m_bom = false, m_valid = true, m_undefined1252 = false, m_fourByte = false;
    int m_need = 0; // continuation bytes still expected
    qint64 m_multibyte = 0;
    unsigned char m_lead = 0;
};

// What a first look at the file found: its encoding evidence (over the whole
// file), the first text decoded, and where the look stopped.
struct SourceSample {
    EncodingEvidence evidence;
    QByteArray head;        // the first bytes, for the delimiter and the header
    bool crlfLines = false; // the first line ends with CR LF
    QString error;          // set when the file cannot be read or is too large
};
SourceSample sampleSource(QIODevice &device, qint64 maxBytes);

// The text of the first bytes in an encoding, without a byte-order mark.
QString decodeHead(const QByteArray &head, TextEncoding encoding);
