#pragma once

#include "platform/Platform.h"
#include "platform/qt/Controls.h"
#include "settings/ProgramSettings.h"

#include <QWidget>

// The main window: choose a sequence file, type identification and description, run the engine.
class frmMain : public QWidget {
    Q_OBJECT
public:
    frmMain(Platform& platform, ProgramSettings& settings, QWidget* parent = nullptr);
    ~frmMain() override;

    // Loads the window: runs the Load event (which may end the program) and shows it.
    void Show();

    // Event handlers. Each runs inside the error guard.
    void Form_Load();
    void Form_Terminate();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click(int Index);
    void Command4_Click(int Index);
    void Text3_Click();
    void Text3_Change();

    // Shows the file-open dialog until an accepted file is chosen or the dialog is cancelled.
    void mod_getseq();

    // Controls, named as in the design; Qt object names are the same.
    PictureBox* Picture1;
    Label* Label4;
    LineControl* Line1;
    Label* Label9;
    Label* Label8;
    Label* Label2;  // Label2(1)
    Label* Label3;  // Label3(1)
    Label* Label7;
    TextBox* Text3;
    Label* Label1;
    TextBox* Text1;
    Label* Label5;
    TextBox* Text2;
    SSCommand* Command1;
    SSCommand* Command2;
    SSCommand* Command4;  // Command4(1)
    SSCommand* Command3;  // Command3(0)
    CommonDialog CommonDialog1;

    // Form-level state.
    bool SelectingInput = false;
    QString InputPath;
    QString LastInputDir;
    qint64 EngineTask = 0;  // the task of the engine this window started or found; 0 for none

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void ConnectEvents();
    bool EngineWindowFound();  // the running-engine test

    // The engine run (engine_run.cpp) and its outcome (run_outcome.cpp).
    qint64 StartEngine(const QString& inputPath, const QString& identification, const QString& description);
    void RunEngine();
    void CollectRunOutcome();

    Platform& platform_;
    ProgramSettings& settings_;
};
