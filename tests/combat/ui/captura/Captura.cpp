// Shows the tracker with the golden stored combat, without a server, in both themes with
// the toolbar expanded and reduced, after a turn with the round being typed, and with the
// warband panel open on a 1366x768 screen,
// and writes one picture of each into the folder given.
#include "Campanha.h"
#include "Combate.h"
#include "FrmINI.h"
#include "Sessao.h"
#include "Stores.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QRadioButton>
#include <QTableWidget>
#include <QFile>
#include <QTableView>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QFile f(QStringLiteral(TAVRO_SOURCE_DIR "/tests/combat/tracker/golden/combate.ini"));
    if (!f.open(QIODevice::ReadOnly))
        return 1;
    const QString doc = QString::fromUtf8(f.readAll())
                        + QStringLiteral("\r\n[Criaturas]\r\nCriaturas=1\r\nMON_1=<ID>7</ID><CRIA>Orc</CRIA><TIT>Orc</TIT>"
                                         "<DV>1</DV><ND>1</ND>\r\nRSM_1=<INI>1</INI><PV>6</PV><CA>13 T:10 S:13</CA>"
                                         "<FRT>3</FRT><REF>1</REF><VON>-1</VON>\r\n");
    Uteis::CreateStores();
    Sessao().vVersao = QStringLiteral("1.0");
    Campanha().vNomeCampanha = QStringLiteral("A Queda de Vaelor");
    ServicosCombate().LerINI = [doc] {
        Uteis::Store(Uteis::Doc::Ini).doc.setText(doc);
        return true;
    };
    ServicosCombate().GravaINI = [] { return true; };
    ServicosCombate().Envia = [](const QString &, const QString &, const QString &, const QString &, const QString &) {};
    ServicosCombate().ListaAlvos = [](bool) {};

    int falhas = 0;
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        FrmINI = new TFrmINI;
        // No server here: the effects' expiry reads none.
        FrmINI->turnos.vizinhos.Finalizar = {};
        FrmINI->resize(1500, 720);
        FrmINI->show();
        FrmINI->TShowTimer();
        FrmINI->resize(1500, 720);
        QApplication::processEvents();
        FrmINI->TResizeTimer();
        FrmINI->Grid->selectRow(2);
        for (bool expandido : {true, false}) {
            expandido ? FrmINI->BtnExpClick() : FrmINI->BtnRedzClick();
            for (int i = 0; i < 10; ++i)
                QApplication::processEvents();
            const QString nome = QStringLiteral("%1/tracker-tema%2-%3.png")
                                     .arg(pasta)
                                     .arg(tema)
                                     .arg(expandido ? QStringLiteral("expandido") : QStringLiteral("reduzido"));
            if (!FrmINI->grab().save(nome))
                ++falhas;
        }
        // A turn passed, then the round being typed into the title line.
        FrmINI->BtnExpClick();
        FrmINI->resize(1366, 728);
        FrmINI->BtnINIClick();
        FrmINI->LabTopoClick();
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        if (!FrmINI->grab().save(QStringLiteral("%1/tracker-turno-tema%2.png").arg(pasta).arg(tema)))
            ++falhas;
        FrmINI->EdtTurnoValidate();
        FrmINI->BtnPDMClick();
        FrmINI->RbCRI->setChecked(true);
        FrmINI->ChkBando->setChecked(true);
        FrmINI->GridPDM->setCurrentCell(0, 1);
        FrmINI->GridPDMCellClick();
        QApplication::processEvents();
        FrmINI->TResizeTimer();
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        if (!FrmINI->grab().save(QStringLiteral("%1/tracker-bando-tema%2.png").arg(pasta).arg(tema)))
            ++falhas;
        delete FrmINI;
        FrmINI = nullptr;
    }
    return falhas;
}
