#pragma once
// What the sample compositions screen knows of its samples: the example
// subject of each composition type, the teacher's comment and verdict on
// each sample, and how close a student's grade came to the teacher's.
#include <QString>

struct SampleComment {
    int verdict = 0;   // 1 pass, 2 borderline, 3 fail
    QString text;
};

namespace SampleComments {

// The example subject of types 2..7 as shown; empty for any other type
// (type 1 shows its task from a file).
QString exampleSubject(int comptask);

// The comment on sample key (type * 10 + sample). Outside the 21 known keys:
// "Comment number " and the key, verdict 0 (no mark, no sound).
SampleComment comment(int key);

// The sound (Scoreband) that tells how close grade g came to verdict v:
// 2 agreed, 7 a pass against a fail either way, 6 any other pair. 0 when
// either is outside 1..3 (the band is then left as it was).
int agreementBand(int verdict, int grade);

}
