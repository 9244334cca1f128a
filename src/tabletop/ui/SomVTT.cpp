/*
 * Plays the board's sounds behind ISomQuadro, with the implementation picked when the program is
 * built: Qt Multimedia if TAVRO_MULTIMEDIA is defined, a silent player otherwise. Callers get one
 * from Novo, load an address with Carrega and then start it with Toca.
 */
#include "SomVTT.h"

#include <QUrl>

#ifdef TAVRO_MULTIMEDIA
#include <QAudioOutput>
#include <QMediaPlayer>
#endif

namespace {

#ifdef TAVRO_MULTIMEDIA
class TSomQtVTT : public ISomQuadro {
public:
    TSomQtVTT()
    {
        // gstreamer: the ffmpeg backend fails on a machine without a sound device.
        if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
            qputenv("QT_MEDIA_BACKEND", "gstreamer");
        // Must come after the variable is set, because Qt Multimedia picks its backend on first
        // use.
        m_saida = std::make_unique<QAudioOutput>();
        m_player = std::make_unique<QMediaPlayer>();
        m_player->setAudioOutput(m_saida.get());
        // A file the server does not have: an error, or a medium that never loads.
        QObject::connect(m_player.get(), &QMediaPlayer::errorOccurred, m_player.get(),
                         [this](QMediaPlayer::Error e, const QString &) {
                             // The signal can also fire with NoError when an error is cleared,
                             // which is no failure to report.
                             if (e != QMediaPlayer::NoError)
                                 avisa();
                         });
        QObject::connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, m_player.get(),
                         [this](QMediaPlayer::MediaStatus st) {
                             if (st == QMediaPlayer::InvalidMedia)
                                 avisa();
                         });
    }
    void Carrega(const QString &endereco) override
    {
        // Cleared before setSource, so that a failure of the new file is reported even after one
        // of the previous file.
        m_avisado = false;
        m_player->setSource(QUrl(endereco));
    }
    void Toca() override { m_player->play(); }
    void Para() override { m_player->stop(); }
    bool Tocando() const override { return m_player->playbackState() == QMediaPlayer::PlayingState; }
    // Out of range values are clamped: 1.5 plays at 1.0 and -0.2 at 0.
    void Volume(double v) override { m_saida->setVolume(float(qBound(0.0, v, 1.0))); }

private:
    // Once for each file loaded, whatever its repeats.
    void avisa()
    {
        // One bad file can raise both signals; the flag lets the first through. Without a handler
        // in falhou nothing is marked.
        if (m_avisado || !falhou)
            return;
        m_avisado = true;
        falhou(m_player->source().toString());
    }
    // Declared before the player so that it is destroyed after it, since the player points to this
    // output.
    std::unique_ptr<QAudioOutput> m_saida;
    std::unique_ptr<QMediaPlayer> m_player;
    bool m_avisado = false;
};
#endif

// Tocando stays false here, so code that waits for a sound to end does not wait.
class TSomMudoVTT : public ISomQuadro {
public:
    void Carrega(const QString &) override {}
    void Toca() override {}
    bool Tocando() const override { return false; }
    void Volume(double) override {}
};

}

namespace SomVTT {

std::unique_ptr<ISomQuadro> Novo()
{
#ifdef TAVRO_MULTIMEDIA
    return std::make_unique<TSomQtVTT>();
#else
    return std::make_unique<TSomMudoVTT>();
#endif
}

bool Disponivel()
{
#ifdef TAVRO_MULTIMEDIA
    return true;
#else
    return false;
#endif
}

}
