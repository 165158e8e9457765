#pragma once
// Text reconstruction: a reading text with four to seven numbered gaps, the
// removed sections listed under letters beside it, one letter box per gap.
// The key may end in "*": the list then holds one section too many. Marked
// by rc2check.
#include "ReadingScreen.h"
#include "core/RecordFile.h"

class rcre : public ReadingScreen {
    Q_OBJECT
public:
    rcre();

protected:
    QString instruction() const override;
    QString readRecord() override;
    void loadReadingText(const QString& stem) override;
    void loadContent() override;

private:
    RecText rec_;
};
