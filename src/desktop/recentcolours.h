#pragma once

#include "colour/colour.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The colours a person committed to, kept across runs in a plain text file (one code a line,
// newest first) in the program's state folder. Every change reads the file afresh under a lock
// and replaces it whole, so several running programs keep each other's colours and a program
// killed while writing leaves the old list or the new one, never half of either. Nothing is
// read before it is asked for.
class RecentColours
{
public:
    // $XDG_STATE_HOME/tintora, or ~/.local/state/tintora where that is not set.
    static QString defaultFolder();

    explicit RecentColours(const QString &folder = defaultFolder());

    // Newest first; empty where the file is missing or cannot be read, and where it is there
    // but cannot be read, error (if given) says why.
    std::vector<Colour::Rgb> colours(QString *error = nullptr) const;

    // Each returns whether the file now holds the change. Where another program holds the file
    // for long, the change waits for the next one, and one line on standard error says so;
    // where the file cannot be written, the program goes on without, and says so the first time.
    bool keep(Colour::Rgb colour);
    bool clear();
    // The program's last change, as it ends: keeps colour unless it is the newest kept already.
    // No later change can take it, nor the changes still waiting: where another program holds
    // the file for long, the line on standard error says they are not kept.
    bool keepAtEnd(Colour::Rgb colour);

    QString filePath() const;

private:
    using Change = std::function<void(std::vector<Colour::Rgb> &)>;
    enum class Later { Comes, None }; // whether a later change can come
    bool change(const Change &change, Later later = Later::Comes);
    bool save(const std::vector<Colour::Rgb> &colours);
    std::optional<std::vector<Colour::Rgb>> readForChange();
    bool setAside();
    void warn(const QString &message);

    QString m_folder;
    std::vector<Change> m_waiting;
    bool m_warned = false;
};
