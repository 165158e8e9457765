#pragma once
#include <QString>
// Line printing of letters, compositions and subject lists on the system
// printer, wrapped at Linelength (83). Each returns false when the printer
// failed; none throws. The callers decide what to tell the student.
bool Printsetup();
bool Printletter();
bool Printcomp();
bool Printtitletext(const QString& entry);

// The wrapping chains on their own (letter and composition chains behave alike).
bool Printlettertext(const QString& text);
void Splitcrletter(const QString& text, QString& head, QString& rest);
bool Printwrappedletter(const QString& paragraph);
void Wrapatletter(const QString& line, QString& head, QString& tail);
bool Printlineletter(QString line);
bool Printcomptext(const QString& text);
void Splitcrcomp(const QString& text, QString& head, QString& rest);
bool Printwrappedcomp(const QString& paragraph);
void Wrapatcomp(const QString& line, QString& head, QString& tail);
bool Printlinecomp(QString line);
void Splitcrtitle(const QString& text, QString& head, QString& rest);
bool Printwrappedtitle(const QString& paragraph);
void Wrapattitle(const QString& line, QString& head, QString& tail);
