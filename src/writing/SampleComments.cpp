/*
 * Holds the fixed marking material for sample writing answers: the question of each composition
 * task, one comment and verdict per sample answer, and a rule that scores how far a student's own
 * grade lies from that verdict. The comments sit in one table that is built on first use and only
 * read after that. A caller shows exampleSubject for a task, reads comment for each sample answer,
 * and passes the verdict from that comment, together with the student's grade, to agreementBand.
 * Unknown task numbers and keys get an empty subject or a placeholder comment whose verdict
 * agreementBand turns into 0.
 */
#include "SampleComments.h"

#include <QHash>

namespace {
// Starts with a space so that it runs on after the question's last sentence; each of the six
// subjects from exampleSubject ends with it.
const QString wordsLine = QStringLiteral(" (Your answer should be between 120 and 180 words.)");

// The table is a function-local static, so it is built once, on the first call, and C++ runs that
// build only once even when several threads make the first call together. Callers get a reference
// to it, not a copy.
const QHash<int, SampleComment>& comments() {
    // Keys put the task in the tens digit and the sample answer in the units digit, 1 to 3: the 2x
    // texts discuss the story subject of task 2 in exampleSubject, and comment 23 compares itself
    // with "Answer 1". The first number is the verdict, and it matches how each text ends: 1 with
    // a good or bare pass, 2 with a borderline, 3 with "It would not pass". Tasks 1 to 7 have
    // three samples each, 21 entries in all.
    static const QHash<int, SampleComment> table = {
        {11, {3, QStringLiteral(
                     "This is just over the minimum length, including the postscript, and one gets the impression "
                     "that the writer has only included it to bring the length up to the required number of words. "
                     "The postscript has nothing to do with the task. The letter thanks Sam and says how the writer "
                     "will travel, but it does not give a real opinion about camping or the hotel, says nothing "
                     "about food and asks neither about clothes nor about a present. Most of the points in the notes "
                     "are missing, so Sam would have to write again. It would not pass.")}},
        {12, {3, QStringLiteral(
                     "Generally speaking, the register is appropriate and the letter sounds friendly. The length is "
                     "acceptable, and the writer answers the question about the journey well. Unfortunately, half "
                     "of the letter is about a concert and a sister's guitar, which have nothing to do with the "
                     "task. The trip to the coast, food, clothes and the present for Sam's parents are not "
                     "mentioned at all. A transactional letter must cover all the points in the notes. It would "
                     "not pass.")}},
        {13, {1, QStringLiteral(
                     "This answer is a few words longer than the official maximum but the writer has not used any "
                     "unnecessary words. Every point in the notes is covered in a sensible order: thanks for the "
                     "invitation, the journey with a reason, an opinion about the trip to the coast, food, and the "
                     "two questions about clothes and a present. The register is right for a pen-friend, the "
                     "paragraphs are clear and the language is varied. A good pass.")}},
        {21, {3, QStringLiteral(
                     "The length, about 160 words, is satisfactory for the examination. However, the writer spends "
                     "the first 70 words or so deciding whether to go to the door, and another 40 words not "
                     "identifying the source of the call for help. The given sentence is used, but nothing grows "
                     "out of it: the story ends when the parents come home, and the reader never finds out who was "
                     "calling or why. A story needs a high point and an ending. It would not pass.")}},
        {22, {2, QStringLiteral(
                     "This answer is short but at least it follows the instructions. The sentence is used in the "
                     "right place, something happens as a result, and the story has a clear beginning, middle and "
                     "end. The language is very simple, though: most sentences begin with 'I' or 'He', and there is "
                     "little description of feelings or of the scene. A few more details would have helped. "
                     "Borderline: it might just pass.")}},
        {23, {1, QStringLiteral(
                     "This is about the same length as Answer 1 but it is better in many ways. The scene is set in "
                     "two sentences, the call for help comes early and leads straight to the action, and the story "
                     "has a satisfying ending. The writer uses a good range of past tenses and vocabulary "
                     "(raging, grabbed, slipped, twisted) and the narrative style is kept throughout. A good pass.")}},
        {31, {2, QStringLiteral(
                     "This answer is very simple and rather repetitive: 'When I was a child ... now ...'. It does "
                     "describe several changes and says briefly how the writer feels about them, so both parts of "
                     "the question are answered. The length is fine. But the same pattern is used five times, and "
                     "the vocabulary is limited. An article should interest the reader, and this one would not hold "
                     "anyone's attention for long. Borderline: a bare pass at best.")}},
        {32, {3, QStringLiteral(
                     "The problem here is that there is very little information about changes in the writer's "
                     "village. The description of the village is pleasant and well written, and the register suits "
                     "a magazine, but only one sentence, about a new road, mentions a change at all, and the writer "
                     "never says how he or she feels about changes. The answer is about a different subject from "
                     "the one in the question. It would not pass.")}},
        {33, {1, QStringLiteral(
                     "Simple but correct. The article describes clear changes (the motorway, the new houses, the "
                     "library and swimming pool, the shops that have closed) and gives the writer's feelings about "
                     "them in a balanced way. Each paragraph has one idea, the title suits a magazine, and the "
                     "length is right. The language is not ambitious, but it does everything the question asks. "
                     "A good pass.")}},
        {41, {3, QStringLiteral(
                     "It is not difficult to see the problem here. The question asks for a report on the different "
                     "types of music that visitors can hear in the area, but this is a friendly letter about the "
                     "writer's favourite band. Only one type of music is mentioned, there is no information about "
                     "where visitors could hear it, and the style is nothing like a report. The English is "
                     "correct and the length is acceptable, but the task has not been done. It would not pass.")}},
        {42, {1, QStringLiteral(
                     "This answer covers a good selection of different types of music, as required by the "
                     "instructions. Folk, classical, rock and pop, and jazz are each given a short section with "
                     "useful facts about where and when to hear it. The headings make the report easy to follow, the "
                     "register is suitably neutral, and the recommendation at the end rounds it off well. "
                     "A good pass.")}},
        {43, {3, QStringLiteral(
                     "This answer begins well but then wanders off the original subject. The introduction and the "
                     "section on concerts are relevant, but the writer then describes shopping, food and transport, "
                     "which the question did not ask about. Only two types of music are mentioned, in two "
                     "sentences. The layout and register of a report are there, but most of the content is "
                     "irrelevant. It would not pass.")}},
        {51, {1, QStringLiteral(
                     "This answer is short and simple but it answers the question in a clear, balanced way. Each of "
                     "the three ways of travelling gets a paragraph with an advantage and a disadvantage, and the "
                     "conclusion gives the writer's opinion and agrees with what came before. The language is "
                     "correct, if not very adventurous. A bare pass.")}},
        {52, {3, QStringLiteral(
                     "At the beginning it seems that the candidate has a clear preference but the second paragraph "
                     "contradicts the first. The first paragraph argues strongly for the car; the second says that "
                     "the writer hates travelling by car and that nobody should go on holiday by car. The reader "
                     "cannot tell what the writer really thinks. The train is hardly discussed, and the story about "
                     "last summer takes the place of an argument. It would not pass.")}},
        {53, {1, QStringLiteral(
                     "The three alternatives are discussed and the writer's own opinion is clearly expressed. The "
                     "introduction leads into the subject naturally, each paragraph weighs advantages against "
                     "disadvantages, and the conclusion follows from the argument. The vocabulary is wide (the best "
                     "of both worlds, kinder to the environment) and the length is right. A good pass.")}},
        {61, {3, QStringLiteral(
                     "This answer is short (just over the minimum length) but this is not the main problem. The "
                     "letter is written to the manager of a shop, yet it begins 'Hi there', ends 'Bye' and is rude "
                     "from start to finish. A letter of complaint must be firm but polite, and the reader of this "
                     "one would be more likely to throw it away than to help. The facts are there, but the register "
                     "is completely wrong. It would not pass.")}},
        {62, {1, QStringLiteral(
                     "This answer is only just over the minimum length but follows all the instructions. It says "
                     "when the set was bought and what was wrong, that a technician came, why the writer is still "
                     "not satisfied, and what the writer wants the manager to do. The formal register is right "
                     "from 'Dear Sir or Madam' to 'Yours faithfully', and the paragraphs are clear. A good pass.")}},
        {63, {3, QStringLiteral(
                     "The style of this answer is more like narrative than a formal letter. The length is fine and "
                     "some of the writing is lively, but the writer tells the story of a Saturday afternoon, a "
                     "football match and a technician's moustache instead of complaining. The letter never "
                     "states the complaint plainly, and it does not ask the manager to do anything. "
                     "It would not pass.")}},
        {71, {2, QStringLiteral(
                     "Too much of the answer is taken up by the summary of the plot. The question asks why the "
                     "character is interesting, and the writer's choice, Boxer, is a good one. But after the "
                     "first sentence the answer retells the story of 'Animal Farm', and Boxer only returns in the "
                     "last paragraph, where his strength, his trust in the pigs and his sad end are mentioned in a few sentences. "
                     "The reason given, that his trust is used against him, is sound but needed more space. "
                     "Borderline: a bare pass at best.")}},
        {72, {1, QStringLiteral(
                     "A good answer. The writer chooses Boxer, describes the part he plays on the farm (his work on "
                     "the windmill, his loyalty to the pigs) and then explains clearly why he is interesting: his "
                     "honesty makes him likeable, but the same qualities make him easy to control. Events from "
                     "'Animal Farm' are used as evidence, not retold for their own sake, and the last sentence "
                     "links Boxer to the message of the book. A good pass.")}},
        {73, {3, QStringLiteral(
                     "This is quite a good summary of the plot. It is clear, accurate and in the writer's own words. "
                     "Unfortunately, the question asks the writer to choose the most interesting character, describe "
                     "the part he or she plays and say why the character is interesting. No character is chosen, "
                     "and no opinion is given. However well written, an answer that does not answer the question "
                     "cannot be rewarded. It would not pass.")}},
    };
    // The table lives as long as the program, so the reference returned stays valid after the
    // call.
    return table;
}
}   // namespace

namespace SampleComments {

// Returns the question for composition tasks 2 to 7, each with the word-count line appended.
QString exampleSubject(int comptask) {
    switch (comptask) {
    // Task 2 requires a given sentence; comments 21 to 23 judge whether the story grows out of it.
    case 2:
        return QStringLiteral("A student magazine is holding a short story competition. The rules state that the "
                              "story must contain the words: 'I could hear someone calling for help.' Write your "
                              "story.") + wordsLine;
    case 3:
        return QStringLiteral("Write an article explaining how the area you live in has changed in recent years and "
                              "how you feel about the changes.") + wordsLine;
    case 4:
        return QStringLiteral("Some students from another country are going to visit your area and are interested "
                              "in music. Write a report on the different types of music they can hear there.") +
               wordsLine;
    // Task 5 asks which of three ways of travelling is best; comments 51 to 53 judge how each
    // answer weighs them and whether its opinion holds together.
    case 5:
        return QStringLiteral("In your opinion which is the best way to travel when you are on holiday: by train, "
                              "by car or by air?") + wordsLine;
    // Task 6 asks for a letter of complaint; comments 61 to 63 judge it largely on register and on
    // whether the complaint is stated.
    case 6:
        return QStringLiteral("Recently you bought a television set but it did not work correctly. You contacted the "
                              "shop from which you bought it and a technician came to repair it. However, you are "
                              "still not satisfied. Write a letter of complaint to the manager of the shop.") +
               wordsLine;
    // Task 7 asks about one character from a book; comments 71 to 73 weigh the choice of character
    // against retelling the plot.
    case 7:
        return QStringLiteral("Who is the most interesting character in the book you have read? Give a brief "
                              "description of the part he/she plays and say why you find him/her interesting.") +
               wordsLine;
    // Any other task number, task 1 included (its samples in the table are letters), gets an empty
    // string, so a caller cannot tell an unknown task from one that has no subject text.
    default:
        return QString();
    }
}

SampleComment comment(int key) {
    // constFind on the const table looks the key up once and never adds an entry, so a missing key
    // leaves the table unchanged.
    const auto it = comments().constFind(key);
    // Both calls to comments() return the same static table, so the iterator and constEnd() belong
    // to one object.
    if (it != comments().constEnd()) return *it;
    // A key not in the table, such as 99, gives verdict 0 and the text "Comment number 99", so the
    // screen still shows something while the verdict stays outside the range of 1 to 3.
    return {0, QStringLiteral("Comment number %1").arg(key)};
}

// Compares the verdict of a sample with the grade a student gave it; the result depends only on
// how far apart the two are, not on which one is higher.
int agreementBand(int verdict, int grade) {
    // Either value outside 1 to 3, including the 0 verdict of a placeholder comment, gives 0
    // before any comparison is made.
    if (verdict < 1 || verdict > 3 || grade < 1 || grade > 3) return 0;
    // The same value on both sides, such as 2 and 2, gives 2.
    if (verdict == grade) return 2;
    // Opposite ends of the scale, a pass against a clear fail, give 7: verdict 1 with grade 3, or
    // verdict 3 with grade 1.
    if ((verdict == 1 && grade == 3) || (verdict == 3 && grade == 1)) return 7;
    // Once equal values and the 1-and-3 pairs are out, only neighbours remain, so verdict 2 with
    // grade 1 or 3, or verdict 1 or 3 with grade 2, gives 6.
    return 6;
}

}   // namespace SampleComments
