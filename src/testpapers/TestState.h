#pragma once
// Start values of a test paper. The test list (Examnumber) runs
// Clearanswers and then Clearscores every time it is created, so that each
// test starts from empty answers, cleared marks, zero scores and "Not done"
// results. Yourtime, Finalscore, Alldone and Scoreband are left alone: the
// scoring writes them before anything reads them.

void Clearanswers();                 // Sectiondone off, then the three below
void Clearreadinganswers();          // kept Reading answers and the Reading maxima
void Clearuseofenglishanswers();     // kept Use of English answers; "***" for Error Correction
void Clearcompanswers();             // the letter and composition texts, heading included
void Clearscores();                  // the three below, then "Not done" for every section
void Clearreadingscores();           // Reading scores, marks and first-visit flags
void Clearwritingscores();           // Writing first-visit flags
void Clearuseofenglishscores();      // Use of English scores, marks and first-visit flags
