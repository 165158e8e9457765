#pragma once
// The marking of a whole test paper, as pure functions of the test state:
// each section's result text, the paper's percentage, whether every section
// was done, and the band that picks the comment, the cup and the tune.
#include <QString>
#include <array>

struct SharedState;

struct PaperScore {
    bool computed = false;                 // only Reading and Use of English papers are scored
    std::array<QString, 6> sectionscore{}; // 1..5: "n out of m" or "Not done"
    int total = 0;
    int maximum = 0;
    int finalscore = 0;                    // 0..100
    bool alldone = false;
};

PaperScore scorePaper(const SharedState& s);

// Whole percent of total out of maximum, a half going up; 0 when the
// maximum is 0, and never outside 0..100.
int paperPercentage(int total, int maximum);

// The band of a percentage: 1, 2, 3, 4, 6 or 7 (5 is not used for papers).
int paperBand(int finalscore);
QString paperComment(int finalscore);
QString paperCup(int finalscore);          // picture name on the checkpics holder

// "Final score: 88%" or "Score for sections done: 80%".
QString paperScoreLine(bool alldone, int finalscore);
