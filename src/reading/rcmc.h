#pragma once
// Reading multiple choice: a reading text, four to seven questions with
// lettered options, one letter box per question. Marked by rc2check.
#include "ReadingScreen.h"
#include "core/RecordFile.h"

class rcmc : public ReadingScreen {
    Q_OBJECT
public:
    rcmc();

protected:
    QString instruction() const override;
    QString readRecord() override;
    void loadContent() override;

private:
    RecText rec_;
};
