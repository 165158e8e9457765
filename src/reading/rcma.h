#pragma once
// Matching: several short texts lettered A on, and nine to twelve numbered
// statements, each with one, two or three letter boxes for the texts it
// refers to. Every right letter earns a mark, in any order within its
// statement. Marked by rc2check.
#include "exercise/ExerciseScreen.h"
#include "MatchingKey.h"
#include "core/RecordFile.h"

#include <array>

class rcma : public ExerciseScreen {
    Q_OBJECT
public:
    rcma();

    void Showanswers() override;
    void Hideanswers() override;
    void Showoldanswers() override;
    void Doquit() override;

    void Saveoldanswers();
    // Deals the key to the statements and shows boxes b and c where a
    // statement has them; never hides a box.
    void Showboxes(const QString& boxes, const QString& key);

    static constexpr int rows = MatchingKey::rows;

    // Controls of statement i (1 to 12) by box: 0 a, 1 b, 2 c.
    QLineEdit* box(int i, int which) const;
    QLabel* rightLetter(int i, int which) const;
    QLabel* statement(int i) const;

    QPointer<QLabel> Label26;

protected:
    void headingPictures() override;
    void runLoadSteps() override;
    QString instruction() const override;
    void sectionOpened() override;
    QString readRecord() override;
    void loadContent() override;
    void collectAnswers() override;

private:
    // The right letters of statement i, `letters` of them, placed before
    // the first of its `shownBoxes` boxes.
    void placeRightLetters(int i, int letters, int shownBoxes);

    std::array<QPointer<QLabel>, rows + 1> statements_{};
    std::array<std::array<QPointer<QLineEdit>, 3>, rows + 1> boxes_{};
    std::array<std::array<QPointer<QLabel>, 3>, rows + 1> letters_{};
    RecMatch rec_;
};
