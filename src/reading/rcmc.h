#pragma once
// Reading multiple choice: a reading text, four to seven questions with
// lettered options, one letter box per question. Marked by rc2check.
#include "ExerciseScreen.h"
#include "core/RecordFile.h"

class rcmc : public ExerciseScreen {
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
