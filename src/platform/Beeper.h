#pragma once
// The system beep. Real: QApplication::beep(); tests install RecordingBeeper.
class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

class SystemBeeper : public Beeper {
public:
    void beep() override;
};

class RecordingBeeper : public Beeper {
public:
    void beep() override { ++count; }
    int count = 0;
};
