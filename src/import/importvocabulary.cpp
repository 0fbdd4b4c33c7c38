// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/importvocabulary.h"

#include "catalogue/listrows.h"
#include "export/exportformat.h"
#include "i18n/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

// These texts must match the names table in HeaderVocabulary's constructor, so that a field's name
// as shown here is also recognised as a column caption. A value outside the enumeration gives an
// empty string.
QString importFieldName(ImportField field)
{
    switch (field) {
    case ImportField::Ignore: return QCoreApplication::translate("TapeImport", "ignore");
    case ImportField::IndexNumber: return QCoreApplication::translate("TapeImport", "Index#");
    case ImportField::ReelSize: return QCoreApplication::translate("TapeImport", "Reel Size");
    case ImportField::Length: return QCoreApplication::translate("TapeImport", "Length");
    case ImportField::Speed: return QCoreApplication::translate("TapeImport", "Speed");
    case ImportField::Time: return QCoreApplication::translate("TapeImport", "Time");
    case ImportField::TrackFormat: return QCoreApplication::translate("TapeImport", "Track Format");
    case ImportField::Sources: return QCoreApplication::translate("TapeImport", "Recording Source");
    case ImportField::Quality: return QCoreApplication::translate("TapeImport", "Audio Quality");
    case ImportField::Condition: return QCoreApplication::translate("TapeImport", "Tape Condition");
    case ImportField::Label: return QCoreApplication::translate("TapeImport", "Label");
    case ImportField::Comments: return QCoreApplication::translate("TapeImport", "Comments");
    case ImportField::Blank: return QCoreApplication::translate("TapeImport", "Blank");
    }
    return QString();
}

// Needs the application object to exist, as the search starts from its folder. Files come sorted
// by name, which fixes the order in which ShippedLanguages asks them.
QStringList shippedTranslationFiles()
{
    QStringList files;
    for (const QString &folder : translationFolders(QCoreApplication::applicationDirPath())) {
        const QDir dir(folder);
        for (const QString &name : dir.entryList({QStringLiteral("vondle_*.qm")}, QDir::Files, QDir::Name))
            files << dir.filePath(name);
        if (!files.isEmpty())
            break; // the first folder that holds translations, as the program loads them
    }
    return files;
}

// The translators are loaded but not installed, so they leave the program's own language alone and
// answer only texts(). A file that does not load is skipped.
ShippedLanguages::ShippedLanguages(const QStringList &files)
{
    for (const QString &file : files) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(file))
            m_translators.push_back(std::move(translator));
    }
}

// Defined here, where QTranslator is a complete type, as deleting the owned translators requires.
ShippedLanguages::~ShippedLanguages() = default;

// Gives the source text first, then the current language's, then those of the loaded files,
// without repeats. Keeping the source lets an English header be recognised whatever language the
// program runs in.
QStringList ShippedLanguages::texts(const char *context, const char *source) const
{
    QStringList out{QString::fromUtf8(source)};
    const auto add = [&out](const QString &t) {
        if (!t.isEmpty() && !out.contains(t))
            out << t;
    };
    // With no translation this returns the source itself, which add() drops as a repeat; a
    // translator without the text returns an empty string, dropped too.
    add(QCoreApplication::translate(context, source));
    for (const auto &t : m_translators)
        add(t->translate(context, source));
    return out;
}

// Reduces a caption to its letters and digits, without case or accents: "Length (ft)" becomes
// "lengthft" and "é" becomes "e". Saved mappings are filed under keys made from this result, so a
// change here would make them impossible to find.
QString foldedWord(const QString &text)
{
    const QString d = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(d.size());
    for (QChar c : d) {
        if (c.isLetterOrNumber())
            out += c;
    }
    out = out.toCaseFolded();
    // A caption of punctuation alone ("#") still names something.
    return out.isEmpty() ? text.trimmed() : out;
}

// The first field given to a word keeps it, so the order of the blocks is their priority: export
// captions, field names, list headers, then synonyms. Moving a block can change how an ambiguous
// word is read.
HeaderVocabulary::HeaderVocabulary(const ShippedLanguages &languages)
{
    const auto add = [this](const QString &word, ImportField field) {
        const QString w = foldedWord(word);
        if (!w.isEmpty() && !m_words.contains(w))
            m_words.insert(w, field);
    };
    // The export's captions, in file order from Index# to Label.
    const QStringList &captions = exportColumnCaptions();
    for (int i = 0; i < captions.size(); ++i) {
        const QByteArray source = captions[i].toUtf8();
        for (const QString &t : languages.texts("ExportDialog", source.constData())) {
            // Caption 0 becomes field 1, IndexNumber, because Ignore takes 0. The export's
            // captions must therefore keep the order of ImportField.
            add(t, ImportField(i + 1));
            // Kept unfolded and with its position, since ownExportHeader() asks for the exact text
            // and order, not for a likely meaning.
            m_exportCaptions.insert(t, i);
        }
    }
    // Starts at 1 so that Ignore gets no word; a column called "ignore" is simply unknown.
    for (int f = 1; f < ImportFieldCount; ++f) {
        // Indexed by the number of the field, so a new ImportField needs its name at the same
        // place here.
        static const char *const names[] = {"",
                                            "Index#",
                                            "Reel Size",
                                            "Length",
                                            "Speed",
                                            "Time",
                                            "Track Format",
                                            "Recording Source",
                                            "Audio Quality",
                                            "Tape Condition",
                                            "Label",
                                            "Comments",
                                            "Blank"};
        for (const QString &t : languages.texts("TapeImport", names[f]))
            add(t, ImportField(f));
    }
    static const struct {
        // "Index#" and "Index #" fold to the same word, but translations are looked up by the
        // exact source text, so each spelling may bring different translations.
        const char *header;
        ImportField field;
    } listHeaders[]
        = {{"Index#", ImportField::IndexNumber}, {"Index #", ImportField::IndexNumber}, {"Reel", ImportField::ReelSize},
           {"Length", ImportField::Length},      {"Speed", ImportField::Speed},         {"Time", ImportField::Time},
           {"Label", ImportField::Label}};
    for (const auto &h : listHeaders)
        for (const QString &t : languages.texts("ListRows", h.header))
            add(t, h.field);
    // What people call their columns.
    static const struct {
        // English only, as these texts are not looked up in the translations. Some repeat a word
        // already entered, such as "Index", which folds like "Index#"; add() then leaves the
        // earlier entry alone.
        const char *word;
        ImportField field;
    } synonyms[] = {
        {"Tape #", ImportField::IndexNumber},  {"No.", ImportField::IndexNumber},
        {"Number", ImportField::IndexNumber},  {"ID", ImportField::IndexNumber},
        {"#", ImportField::IndexNumber},       {"Index", ImportField::IndexNumber},
        {"Title", ImportField::Label},         {"Name", ImportField::Label},
        {"Feet", ImportField::Length},         {"Length (ft)", ImportField::Length},
        {"Reel", ImportField::ReelSize},       {"Size", ImportField::ReelSize},
        {"ips", ImportField::Speed},           {"Running Time", ImportField::Time},
        {"Duration", ImportField::Time},       {"Minutes", ImportField::Time},
        {"Tracks", ImportField::TrackFormat},  {"Source", ImportField::Sources},
        {"Sources", ImportField::Sources},     {"Quality", ImportField::Quality},
        {"Condition", ImportField::Condition}, {"Notes", ImportField::Comments},
        {"Remarks", ImportField::Comments},    {"Comment", ImportField::Comments},
    };
    for (const auto &s : synonyms)
        add(QString::fromUtf8(s.word), s.field);
}

// Blank and unknown captions both give Ignore, so a caller cannot tell them apart;
// looksLikeHeader() therefore skips blank cells before asking.
ImportField HeaderVocabulary::field(const QString &caption) const
{
    if (caption.trimmed().isEmpty())
        return ImportField::Ignore;
    return m_words.value(foldedWord(caption), ImportField::Ignore);
}

bool HeaderVocabulary::looksLikeHeader(const QStringList &row) const
{
    int cells = 0, names = 0;
    for (const QString &cell : row) {
        if (cell.trimmed().isEmpty())
            continue;
        ++cells;
        if (field(cell) != ImportField::Ignore)
            ++names;
    }
    // At least half of the filled cells must name a field: 3 of 5 pass (6 >= 5), 2 of 5 do not (4
    // < 5). A row of blank cells is no header.
    return cells > 0 && names * 2 >= cells;
}

// Accepts an export with some columns left out, but not reordered or repeated: positions 0, 2, 9
// rise and pass, while 0, 2, 2 fail. One foreign caption is enough to refuse the row, and so is a
// difference in case.
bool HeaderVocabulary::ownExportHeader(const QStringList &row) const
{
    int last = -1;
    for (const QString &cell : row) {
        const auto it = m_exportCaptions.constFind(cell);
        if (it == m_exportCaptions.constEnd() || *it <= last)
            return false;
        last = *it;
    }
    // An empty row leaves last at -1 and is refused.
    return last >= 0;
}
