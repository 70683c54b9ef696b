#pragma once

#include "platform/TestingOverride.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "texts/AppTexts.h"
#include "texts/Modes.h"

namespace platform {
class Shell;
}
class MenuBar1;

// The documents that the system hands over with an open-documents event. Linux has no source for
// this event; the handler exists so the rest of the program can rely on it.
struct AppleEvent {
    // The direct-object document list ("----"); absent when the event carries none.
    std::optional<QStringList> documents;
};

// The one application object: the program's shared state and its shared operations. It offers the user
// texts as App::ltCancel() and the rest.
class App : public QObject, public AppTexts {
    Q_OBJECT
  public:
    App();
    ~App() override;

    // --- Shared state ---------------------------------------------------------------------------
    QStringList adrBook;
    bool alwAdrbook = false;
    qint64 appVersion = 0;
    QString errMsg;
    QStringList exifData;
    QStringList exifTags;
    // True from the moment the opening shows the main window until it is done; the user's clicks and keys
    // wait meanwhile.
    bool isOpening = false;
    bool isProcessing = false;
    qint64 isStatic = 0;
    QStringList last10artists;
    QStringList last10CameraMakes;
    QStringList last10CameraModels;
    QStringList last10copyrights;
    QStringList last10docnames;
    QStringList last10EditEXIFdates;
    QStringList last10EditExtraInfos;
    QStringList last10FilenamePatterns;
    QStringList last10LensApertureFMaxs;
    QStringList last10LensApertureFMins;
    QStringList last10LensFocalMaxs;
    QStringList last10LensFocalMins;
    QStringList last10LensMakes;
    QStringList last10LensModels;
    qint64 msgOK = 0;
    QString osversionText;
    QString pathTodcraw;
    QString pathToExiftool;
    QString pathToffmpeg;
    QString pathToGetfile;
    QString pathToSetfile;
    QString pathToTemp;
    QList<qint64> previewWin;
    RemovalChoice removeData = RemovalChoice::None;
    QStringList setArtist;
    QStringList setCamera;
    QStringList setCoords;
    QStringList setDates;
    QString setDigits;
    QStringList setKeywords;
    QStringList setNumbers;
    QStringList setOwnTags;
    QStringList theFiles;
    DateSourceChoice useDate = DateSourceChoice::DateFields;

    // --- Events and menu actions ----------------------------------------------------------------
    bool Event_AppleEventReceived(const AppleEvent& event, const QString& eventClass, const QString& eventId);
    void Event_Opening();
    bool About_Action();
    bool Preferences_Action();

    // --- Operations -----------------------------------------------------------------------------
    void arrangeKeywords();
    QString convertKeywords(const QString& text);
    void GetPathExiftool(const QString& path);
    void GetPathFfmpeg(const QString& path);
    void GetPathLibraw(const QString& path);
    void initFields(ResetMode mode);
    void initSidebar();
    void Preferences(PreferencesAction mode);
    // Saves the preferences beside an action that goes on whether or not they could be saved (a change
    // of page). A failed save is told once: not again while saves keep failing, again after one worked.
    void savePreferencesInPassing();
    // Saves the preferences before a run, which starts only when they are on disk. A failed save is
    // told every time, with the word that no file was changed. False when it failed.
    bool savePreferencesBeforeRun();
    void processBatch();
    QStringList readEXIF(platform::Shell* shell, qint64 index, const QString& tagName);
    void showMessage(const QString& text, MessageKind kind);
    QString sortKeywords(const QString& text);
    QString splitKeywords(const QString& text, const QString& separator);

    // --- Application services ---------------------------------------------------------------------
    static QString ShortVersion() { return QStringLiteral("10.9"); }
    static QString LongVersion();
    // How long the opening waits for ExifTool's tag listing while the override lives; 0 keeps the 10 s
    // of the program.
    static platform::ScopedOverride<int> overrideToolTimeOutForTesting(int milliseconds);
    void AllowAutoQuit(bool allow);
    // Lets pending events run for at most the given time.
    void DoEvents(int milliseconds);
    // The wait pointer (true) or the standard pointer (false), for the whole application.
    void setWaitCursor(bool wait);
    bool waitCursorShown() const;
    // Asks the program to quit with the given exit code; the opening stops at such a request.
    void Quit(int exitCode = 0);
    bool quitRequested() const { return m_quitRequested; }
    // The exit code of the last quit request.
    int requestedExitCode() const { return m_exitCode; }
    MenuBar1* MenuBar() const { return m_menuBar; }
    void setMenuBar(MenuBar1* menuBar) { m_menuBar = menuBar; }

  private:
    bool m_quitRequested = false;
    int m_exitCode = 0;
    MenuBar1* m_menuBar = nullptr;
    bool m_preferencesSaveFailing = false; // the last save failed, and the user has heard of it
};

// The running application object; nullptr before it is created. Never creates one.
App* AppInstance();
