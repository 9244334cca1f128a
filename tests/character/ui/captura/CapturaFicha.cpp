// Shows the player's sheet of a character in a campaign, without a server, in both themes:
// the wait panel of the first showing (manual steps), then the sheet with the reduced and
// the expanded strips on the character's turn, and the notes panel; one picture of each
// into the folder given.
#include "Aparencia.h"
#include "EstadoPersonagem.h"
#include "FrmFichas.h"
#include "Sessao.h"
#include "Stores.h"
#include "Temas.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    Uteis::CreateStores();
    TSessao &s = Sessao();
    s.vVersao = QStringLiteral("1.0");
    s.vID_PER = QStringLiteral("7");
    s.vID_CMP = QStringLiteral("3");
    s.vPasta = QDir::tempPath() + QLatin1Char('/');
    s.vPDJ = true;
    s.vTimer = 1;
    Aparencia::DefinirAreaUtil(QRect(0, 0, 1366, 768));
    // A character complete enough for every page.
    Uteis::Store(Uteis::Doc::Ficha).doc.setText(
        QStringLiteral("[Persona]\nIdade=20\nPeso=60\nAltura=1,7\nTendencia1=0\nTendencia2=1\n"));
    TLigacoesFichas &l = TFrmFichas::Ligacoes();
    l = TLigacoesFichas{};
    l.Turno = [](qint64) { return QStringLiteral("PDJ_7"); };
    l.LeNotas = [](const QString &) {
        return QStringLiteral("Dívida com o ferreiro de Valdor: 30 PO.\nO mago do porto sabe onde está o mapa.");
    };
    l.Personagens = [](const QString &) {
        return QStringLiteral("<Reg_0001><ID>7</ID><NOME>Aria</NOME></Reg_0001><Reg_0002><ID>8</ID><NOME>Bran</NOME></Reg_0002>");
    };
    l.ListaTransformacoes = [] {
        return QStringLiteral("<Reg_0001><NOME>Abreviar Forma</NOME></Reg_0001><Reg_0002><NOME>Agigantar</NOME></Reg_0002>");
    };

    int falhas = 0;
    const auto foto = [&](QWidget *w, const QString &nome) {
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        if (!w->grab().save(QStringLiteral("%1/%2.png").arg(pasta, nome)))
            ++falhas;
    };
    for (int tema : {Temas::Medieval, Temas::Outline}) {
        s.vTema = tema;
        EstadoPersonagem() = TEstadoPersonagem{};
        EstadoPersonagem().PerNome = QStringLiteral("Aria");
        EstadoPersonagem().linhaStatus = QStringLiteral("NEP: 3 - Humano - Guerreiro 2 / Mago 1");
        EstadoPersonagem().idRaca = QStringLiteral("3");
        EstadoPersonagem().niveis = {{"", "DV", "NV", "Classe", "PV"}, {"12", "1", "1", "Guerreiro", "10"}};
        auto *f = new TFrmFichas;
        FrmFichas = f;
        f->resize(1366, 768);
        s.vMontagemManual = true;
        f->show();
        f->Etapas().Tick();
        foto(f, QStringLiteral("ficha-%1-aguarde").arg(Temas::Nome(tema)));
        s.vMontagemManual = false;
        for (int i = 0; i < 3; ++i)
            f->Etapas().Tick();
        f->TPrint->stop();
        f->Imprime();
        QTimer::singleShot(20, &app, &QApplication::quit);
        app.exec();
        f->MostraPV(QStringLiteral("12/20"));
        f->BtnRedzClick();
        foto(f, QStringLiteral("ficha-%1-reduzida").arg(Temas::Nome(tema)));
        f->BtnExpClick();
        foto(f, QStringLiteral("ficha-%1-expandida").arg(Temas::Nome(tema)));
        f->BtnAnotaClick();
        f->CmbSendToClick();
        foto(f, QStringLiteral("ficha-%1-anotacoes").arg(Temas::Nome(tema)));
        delete f;
    }
    return falhas;
}
