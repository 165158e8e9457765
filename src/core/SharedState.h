#pragma once
// The one set of shared variables through which every screen talks.
// Screens set variables and show the next screen; that screen reads them in
// its load handler. One instance, `S`, lives for the whole run.
//
// Numbers start at 0, strings empty and flags false; start-up (Intro's load)
// writes the start values. Arrays keep their fixed bounds; element 0 is
// unused unless a comment says otherwise.

#include <QString>
#include <array>
#include <cstdint>

template <typename T, int Hi> using Arr = std::array<T, Hi + 1>;   // bounds 0..Hi

struct SharedState {
    // Mode and navigation
    int Mode = 0;            // 1 practice, 2 test papers
    bool Practice = false;
    bool Testing = false;
    int Paper = 0;           // 0 none, 1 Reading, 2 Writing, 3 Use of English
    int Extype = 0;          // 1..10
    QString Level;
    QString Exnumber;
    QString Exid;
    int Recno = 0;
    bool Found = false;
    int Overlabel = 0;
    bool Backshown = false;
    bool Usehtml = false;

    // The one shared loop counter / scan position
    int i = 0;

    // Data files and folders (folders end in "/")
    QString Datadir, Dir0, Dir1, Dir2, Dir3;
    QString Filename;
    int Reglen = 0;
    int Numrecs = 0;
    int Numrecssc = 0;
    int Numrecswb = 0;

    // Answer exchange between an exercise screen and its checker
    int Numquestions = 0;
    int Maxscore = 0;
    Arr<QString, 20> Youranswer{};
    Arr<QString, 20> Correctanswer{};
    Arr<QString, 20> Typedanswer{};
    Arr<QString, 20> Matchedanswer{};
    Arr<bool, 20> Marked{};
    int Score = 0;
    int Scoreband = 0;
    bool Doneflag = false;

    // Sentence-series draw
    int Itemcount = 0;
    int Itemindex = 0;
    Arr<int, 20> Order{};
    Arr<bool, 20> Used{};

    // Clock, help, errors and printing
    int Spent = 0;
    int Target = 0;
    int Remaining = 0;
    bool Timingon = false;
    QString Helpname;
    int Helptopic = 0;
    QString Helptxtfile;
    QString Errortext;
    int Linelength = 0;
    QString Soundfile;
    QString Dots;

    // Colours, 0xBBGGRR (convert with bgrColor(), never hand to QColor directly)
    std::uint32_t Color3 = 0;
    std::uint32_t Color6 = 0;
    std::uint32_t Overcolor = 0;
    std::uint32_t Hilitecolor = 0;
    std::uint32_t Labelcolor = 0;

    // Name tables
    Arr<QString, 2> Modename{};
    Arr<QString, 3> Papername{};
    Arr<QString, 10> Extypename{};
    Arr<QString, 7> Comptaskname{};
    Arr<QString, 10> Soundname{};
    Arr<QString, 8> Scorecomment{};

    // Picture-holder flags (true while the holder is loaded)
    bool Checkpicsloaded = false;
    bool Comppicsloaded = false;
    bool Uepicsloaded = false;
    bool Backpicsloaded = false;
    bool Soundsloaded = false;
    bool Darkpicsloaded = false;

    // ---- Test-paper state (cleared when a test starts) ----
    int Testnumber = 0;
    bool Testrunning = false;   // from the choice of a test until "Exit test"
    int Section = 0;
    Arr<bool, 5> Sectiondone{};
    Arr<QString, 5> Sectionscore{};
    bool Testscored = false;
    int Finalscore = 0;
    int Yourtime = 0;
    bool Alldone = false;
    Arr<QString, 8> Ansrche{}, Ansrcmc{}, Ansrcre{};
    Arr<QString, 15> Ansrcma{};
    Arr<QString, 15> Ansueca{}, Ansuecb{};
    Arr<QString, 10> Ansuesc{}, Ansuewb{};
    Arr<QString, 15> Ansueec{};
    Arr<bool, 8> Markrche{}, Markrcmc{}, Markrcre{};
    Arr<bool, 15> Markueca{}, Markuecb{}, Markueec{};
    Arr<bool, 13> Markrcma{};
    Arr<bool, 10> Markuesc{};
    Arr<bool, 15> Markuewb{};
    int Scorerche = 0, Scorercmc = 0, Scorercre = 0, Scorercma = 0;
    int Scoreueca = 0, Scoreuecb = 0, Scoreuesc = 0, Scoreueec = 0, Scoreuewb = 0;
    int Maxrche = 0, Maxrcmc = 0, Maxrcre = 0, Maxrcma = 0;
    bool Newrche = false, Newrcma = false, Newueca = false, Newuesc = false, Newueec = false;
    bool Newletter = false, Newcomp = false;

    // ---- Sentence-series state ----
    Arr<QString, 20> Itemsentence{}, Itemhead{}, Itemtail{}, Itemword{};
    Arr<QString, 20> Itemanswer1{}, Itemanswer2{}, Itemanswer3{}, Itemanswer4{};
    Arr<QString, 20> Cleananswer{};
    Arr<QString, 4> Cleanmodel{};
    Arr<bool, 20> Scored{};
    int Checkindex = 0;
    bool Showanswersmode = false;

    // ---- Writing state ----
    int Comptask = 0;
    QString Comptype;
    Arr<QString, 10> Titles{}, Titlenotes{};
    QString Studentname;
    QString Lettertitle, Lettertext, Letterhead, Letterinstruction;
    QString Letterfile, Letterhtm, Letterrtf;
    QString Comphead, Topicnumber, Comptasktitle, Comptext, Comprtf, Compfile;
    int Samplegrade = 0;
    bool Samplesmode = false;
    bool Compsaved = false;

    // ---- Work variables of single exercise screens ----
    Arr<QString, 20> Answerfields{};
    std::array<Arr<QString, 4>, 21> Alternatives{};   // [item 0..20][alternative 0..4]
    Arr<QString, 8> Scramblecopy{};
    QString Rchekey, Rcheorder;
    Arr<QString, 8> Shuffledheadings{};
    bool Extraoption = false;
    Arr<QString, 36> Ansboxrcma{};
    std::uint32_t Wrongcolor = 0, Rightcolor = 0;
    int Numqueca = 0;
    Arr<QString, 15> Keyueca{}, Keyuecb{}, Keyueec{};
    Arr<QString, 20> Textlines{};
    Arr<bool, 15> Ticked{};
    Arr<QString, 10> Stemwords{};
    Arr<QString, 10> Keyuewb{};
};

extern SharedState S;

// Start values written by the main menu's load, in its order of steps.
void setStartDirectory(const QString& dir);      // Datadir (+ "/"), Dir0..Dir3
void fillNameTables();                           // Papername, Extypename, Comptaskname, Modename
void setPalette();                               // Color3, Color6, Overcolor
void setDotsSoundsComments();                    // Dots, Soundname, Scorecomment, Soundfile
void clearHolderFlags();
void writeStartValues(const QString& startDir);  // all of the above plus Usehtml and Helpname

// Shared routines
void Striptrailingbreaks(QString& text);
void Clearletter();
void Clearcomp();
void Pickitem();
void Backtosection();   // shows the test section menu modally (without waiting) once it exists

// Blanks-only trim (code 32 at both ends; tabs and line breaks stay).
QString Trim(const QString& s);
