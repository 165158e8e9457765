#pragma once
// Where a section of a test paper keeps its work: the answers as typed, the
// item marks, the section's score and (Reading sections) its maximum. The
// spans and pointers point into the shared state S.
#include <QString>
#include <span>

struct SectionStore {
    int section = 0;                 // index into Sectiondone; 0 when the type has no store
    std::span<QString> answers;      // element k is item k
    std::span<bool> marks;
    int* score = nullptr;
    int* maximum = nullptr;          // nullptr where the section keeps none
};
