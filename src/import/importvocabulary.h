// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words a file may use: the program's own texts in English, in the
// running language and in every language the program ships, and the names
// people give their columns.
#include "import/importfield.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

// The program's translation files beside it or installed with it.
QStringList shippedTranslationFiles();

class ShippedLanguages {
public:
    // Loads each translation file (the running language's own texts come
    // through QCoreApplication::translate as well).
    explicit ShippedLanguages(const QStringList &files = shippedTranslationFiles());
    ~ShippedLanguages();
    // The English text, its translation in the running language and in each loaded file, without repeats.
    QStringList texts(const char *context, const char *source) const;

private:
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

// Case, accents, spaces and punctuation left out: "Tape #" and "tape" compare equal.
QString foldedWord(const QString &text);

class HeaderVocabulary {
public:
    explicit HeaderVocabulary(const ShippedLanguages &languages);

    // The field a caption names; Ignore when none.
    ImportField field(const QString &caption) const;
    // True when at least half of the row's non-empty cells name fields.
    bool looksLikeHeader(const QStringList &row) const;
    // True when the row is the export's own captions (in one of the
    // languages), in the export's order: a file the program wrote.
    bool ownExportHeader(const QStringList &row) const;

private:
    QHash<QString, ImportField> m_words;
    // The export's captions, folded, in each language, with their column.
    QHash<QString, int> m_exportCaptions;
};
