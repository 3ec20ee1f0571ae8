#pragma once

#include "platform/Platform.h"
#include "platform/qt/Controls.h"
#include "settings/ProgramSettings.h"

#include <QWidget>

#include <memory>

class frmMain;

// The start-up window: a splash without a title bar whose Load event runs the start-up sequence
// and hands over to the main window.
class frmStartup : public QWidget {
    Q_OBJECT
public:
    frmStartup(Platform& platform, ProgramSettings& settings, QWidget* parent = nullptr);
    ~frmStartup() override;

    // The Load event: the whole start-up sequence. Returns once the main window has opened and
    // this window has closed; every other road ends the program.
    void Form_Load();

    // Makes the Library folder in the installation folder and moves the installed "*.mat" and
    // "*.sel" files into it, one a second, naming each in Label1.
    void RelocateLibrary();

    // The main window, once the start-up sequence has opened it.
    frmMain* MainWindow() const { return main_.get(); }

    // Controls, named as in the design; Qt object names are the same.
    PictureBox* Frame3D1;
    FileListBox* FileList;
    Label* Label5;
    PictureBox* Picture1;
    Label* Label4;
    LineControl* Line1;
    Label* Label1;
    Label* Label2;  // Label2(1)
    Label* Label3;  // Label3(1)

private:
    void BuildControls();
    void ShowReleaseLine();
    void RunStartupSequence();
    void RefuseSecondInstance();
    void CompleteInstallation();
    void TestEngineFiles();
    void OpenMainWindow();
    // Moves every name FileList holds, as listed, into the Library folder.
    void MoveListedFiles();

    Platform& platform_;
    ProgramSettings& settings_;
    std::unique_ptr<frmMain> main_;
};
