#pragma once
#include <QByteArray>
#include <QPoint>
#include <QString>
#include <optional>

// The layout file "config.ini": entries of a key and the x and y pixel position of the button
// it places, each word separated by blanks or line breaks (a tab is part of a word). Keys are
// case-sensitive and found as whole words; a word is converted by its leading decimal digits
// after optional blanks and a sign, and a word without digits counts 0.
class CLayoutFile {
public:
    static const char kFileName[];

    // Reads the whole file (the current folder's "config.ini" by default); false when it cannot be read.
    bool Load(const QString& path = QString::fromLatin1(kFileName));
    // Takes the file's text as given; the text ends at its first NUL.
    void SetText(const QByteArray& text);
    bool IsLoaded() const { return m_loaded; }

    // The position given by the first whole-word occurrence of the key; nothing when the file
    // is not loaded, the key is missing or fewer than two words follow it.
    std::optional<QPoint> Find(const QString& key) const;

    // The integer value of a word, as the layout file means it.
    static int WordValue(const QByteArray& word);

    // Every screen is designed for a client area of 850 x 605 pixels; a button placed outside it
    // could never be reached, so such a position is an error of the file.
    static constexpr int kDesignWidth = 850;
    static constexpr int kDesignHeight = 605;
    static bool IsInDesignArea(const QPoint& position);

private:
    qsizetype FindWholeWord(const QByteArray& key) const;
    // The word that starts at or after `from`, and where the next search starts; empty at the end.
    QByteArray NextWord(qsizetype& from) const;

    QByteArray m_text;
    bool m_loaded = false;
};
