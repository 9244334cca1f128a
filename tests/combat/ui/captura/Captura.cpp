// Shows the tracker with the golden stored combat, without a server, in both themes with
// the toolbar expanded and reduced, after a turn with the round being typed, with the
// warband panel open and with a combatant's stat block (with and without its picture,
// served from loopback) on a 1366x768 screen, and writes one picture of each into the
// folder given. The rules database is a copy of the one the build makes (TAVRO_RULES_DB).
#include "BlocoCombatente.h"
#include "Campanha.h"
#include "ColunasGrade.h"
#include "Combate.h"
#include "FrmINI.h"
#include "FrmModulo.h"
#include "NotasMestre.h"
#include "SelecaoGrade.h"
#include "PaginaLeitura.h"
#include "Sessao.h"
#include "Stores.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QDir>
#include <QRadioButton>
#include <QTableWidget>
#include <QFile>
#include <QTableView>
#include <QTimer>
#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

// The first argument names the output folder, with the current one as the default. The return
// value counts the pictures that couldn't be saved, nine per theme and so at most 18; a missing
// combat file returns 1 before anything is drawn.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QFile f(QStringLiteral(TAVRO_SOURCE_DIR "/tests/combat/tracker/golden/combate.ini"));
    if (!f.open(QIODevice::ReadOnly))
        return 1;
    // The stored combat gets one creature section added in memory; the file is opened read-only
    // and stays as it is. The leading line break keeps the section header off the combat's last
    // line, whether or not that line ends with a break.
    const QString doc = QString::fromUtf8(f.readAll())
                        + QStringLiteral("\r\n[Criaturas]\r\nCriaturas=1\r\nMON_1=<ID>7</ID><CRIA>Orc</CRIA><TIT>Orc</TIT>"
                                         "<DV>1</DV><ND>1</ND>\r\nRSM_1=<INI>1</INI><PV>6</PV><CA>13 T:10 S:13</CA>"
                                         "<FRT>3</FRT><REF>1</REF><VON>-1</VON>\r\n");
    // The stores have to exist before the form is used, because LerINI below and the MemIniOp
    // calls further down write into them.
    Uteis::CreateStores();
    Sessao().vVersao = QStringLiteral("1.0");
    Campanha().vNomeCampanha = QStringLiteral("A Queda de Vaelor");
    // The text is captured by value, and a read replaces the whole Ini store with it, so a later
    // read starts again from the same combat whatever was changed in between.
    ServicosCombate().LerINI = [doc] {
        Uteis::Store(Uteis::Doc::Ini).doc.setText(doc);
        return true;
    };
    // Saving reports success and writes nothing, which lets a turn pass here without touching the
    // stored combat.
    ServicosCombate().GravaINI = [] { return true; };
    ServicosCombate().Envia = [](const QString &, const QString &, const QString &, const QString &, const QString &) {};
    ServicosCombate().ListaAlvos = [](bool) {};

    // A picture for the stat block, served on loopback like a web picture.
    QImage imagem(300, 360, QImage::Format_RGB32);
    imagem.fill(QColor(90, 110, 80));
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is saved.
        QPainter p(&imagem);
        p.setBrush(QColor(60, 60, 60));
        p.drawEllipse(60, 60, 180, 220);
        p.setPen(Qt::white);
        p.drawText(imagem.rect(), Qt::AlignBottom | Qt::AlignHCenter, QStringLiteral("Lobo Atroz"));
    }
    QByteArray png;
    QBuffer buffer(&png);
    // The buffer writes straight into png, which the server's handler reads by reference later, so
    // png has to stay in scope as long as requests can arrive.
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    QTcpServer servidor;
    // No port is given, so the system picks a free one; serverPort can be read for the address
    // below only after this call.
    servidor.listen(QHostAddress::LocalHost);
    QObject::connect(&servidor, &QTcpServer::newConnection, [&] {
        // One signal may stand for several waiting connections, hence the loop until none is left.
        while (QTcpSocket *s = servidor.nextPendingConnection()) {
            QObject::connect(s, &QTcpSocket::readyRead, s, [s, &png] {
                // The request is read and dropped: whatever path is asked for, the answer is the
                // same picture.
                s->readAll();
                s->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " + QByteArray::number(png.size()) +
                         "\r\nConnection: close\r\n\r\n" + png);
                // The socket closes after the data still waiting has been written, so the picture
                // isn't cut short.
                s->disconnectFromHost();
            });
        }
    });
    const QString url = QStringLiteral("http://127.0.0.1:%1/lobo.png").arg(servidor.serverPort());
    // The "monstro" table alone gets a record, holding the address of the loopback picture; other
    // tables come back empty. The url is copied into the lambda.
    FontesBloco().Servidor = [url](const QString &, const QString &tabela, const QString &, const QString &) {
        return tabela == QLatin1String("monstro") ? QStringLiteral("<Reg_0001><IMAGEM>%1</IMAGEM></Reg_0001>").arg(url)
                                                  : QString();
    };
    FontesBloco().AtualizarAlvo = {};
    // The players and the turn log, as the server would answer them.
    FontesPessoas() = TFontesPessoas{};
    FontesPessoas().Membros = [](const QString &) {
        return QJsonArray{QJsonObject{{"ID_PER", 31}, {"NOME", "Aria"}, {"USUARIO", "Jogador Um"}},
                          QJsonObject{{"ID_PER", 32}, {"NOME", "Bran"}, {"USUARIO", "Jogador Dois"}}};
    };
    // Only the TURNOS column has text. Its second and third lines share one time and show the same
    // check twice, under MST with the result and under PDJ without it.
    FontesNotas().Ler = [](const QString &coluna) {
        return coluna == QLatin1String("TURNOS")
                   ? QStringLiteral("12/03/2026 20:14:02 - Aria: Ataque com Espada Longa: 17 contra CA 14 - Acertou\r\n"
                                    "<MST>12/03/2026 20:14:30 - Orc_Orc_1: Teste secreto de Percepção: 8</MST>\r\n"
                                    "<PDJ>12/03/2026 20:14:30 - Orc: Percepção</PDJ>\r\n"
                                    "12/03/2026 20:15:11 - Bran: Dano 9 no Orc_Orc_1\r\n")
                   : QString();
    };
    // The folder is deleted when main ends, so it has to be declared outside the theme loop and
    // outlive the forms that may read the database in it.
    QTemporaryDir regras;
    QFile::copy(QStringLiteral(TAVRO_RULES_DB), regras.filePath(QStringLiteral("dd.dll")));
    // The folder must be set before RecriaModulo runs, so that what it recreates finds the copy
    // and not the database the build made.
    TFrmModulo::PastaBanco() = regras.path();
    Uteis::RecriaModulo();

    int falhas = 0;
    for (int tema : {1, 2}) {
        // The theme is set before the form is built, so that the constructor already sees it; this
        // is also why a new form is made for each theme.
        Sessao().vTema = tema;
        FrmINI = new TFrmINI;
        // No server here: the effects' expiry reads none.
        FrmINI->turnos.vizinhos.Finalizar = {};
        FrmINI->resize(1500, 720);
        FrmINI->show();
        // The timer handlers are called by hand, here and at the later resizes, so the layout
        // doesn't depend on how long a timer takes. The size is then set again in case showing the
        // form changed it.
        FrmINI->TShowTimer();
        FrmINI->resize(1500, 720);
        QApplication::processEvents();
        FrmINI->TResizeTimer();
        FrmINI->Grid->selectRow(2);
        for (bool expandido : {true, false}) {
            expandido ? FrmINI->BtnExpClick() : FrmINI->BtnRedzClick();
            // Handling events can post more of them, such as layout and repaint requests, so
            // several passes run before the picture is taken.
            for (int i = 0; i < 10; ++i)
                QApplication::processEvents();
            const QString nome = QStringLiteral("%1/tracker-tema%2-%3.png")
                                     .arg(pasta)
                                     .arg(tema)
                                     .arg(expandido ? QStringLiteral("expandido") : QStringLiteral("reduzido"));
            // A picture that can't be written is counted and the run goes on, so one failure
            // doesn't cost the others.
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
        // This comes after the picture, which has to show the round while it is still being typed.
        FrmINI->EdtTurnoValidate();
        FrmINI->BtnPDMClick();
        FrmINI->RbCRI->setChecked(true);
        FrmINI->ChkBando->setChecked(true);
        // The click handler takes no cell, so the current one has to be set before it is called.
        FrmINI->GridPDM->setCurrentCell(0, 1);
        FrmINI->GridPDMCellClick();
        QApplication::processEvents();
        FrmINI->TResizeTimer();
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        if (!FrmINI->grab().save(QStringLiteral("%1/tracker-bando-tema%2.png").arg(pasta).arg(tema)))
            ++falhas;

        // A dire wolf selected: its stat block under the grid, with and without its picture.
        FrmINI->BtnCancBanClick();
        // Index 3 is the grid's fourth row. The wolf is written over it cell by cell and isn't
        // part of the stored combat.
        const int lobo = 3;
        // Pairs of column and text. ID and IdMon carry the same 17, and the three columns given a
        // blank QString are written too, so that nothing the row held before stays in them.
        const QList<QPair<int, QString>> celulas = {
            {ColunaGrade::Nome, QStringLiteral("Lobo Atroz_Lobo_4")},
            {ColunaGrade::TP, QStringLiteral("CRI")},
            {ColunaGrade::ID, QStringLiteral("17")},
            {ColunaGrade::Desconhecido, QStringLiteral("PDM_06")},
            {ColunaGrade::Aliados, QStringLiteral("Inimigo")},
            {ColunaGrade::Listar, QStringLiteral("S")},
            {ColunaGrade::NV, QStringLiteral("Lobo Atroz (DV: 6) (ND: 3) Grande")},
            {ColunaGrade::PV, QStringLiteral("38/45")},
            {ColunaGrade::CA, QStringLiteral("14 T:10 S:12")},
            {ColunaGrade::ARM, QStringLiteral("<AR1>1|459||BA|F|0|0|1,5|Derrubar|</AR1>")},
            {ColunaGrade::FOR, QStringLiteral("25")},
            {ColunaGrade::DES, QStringLiteral("15")},
            {ColunaGrade::CON, QStringLiteral("17")},
            {ColunaGrade::BBA, QStringLiteral("4")},
            {ColunaGrade::INT, QStringLiteral("2")},
            {ColunaGrade::SAB, QStringLiteral("12")},
            {ColunaGrade::CAR, QStringLiteral("10")},
            {ColunaGrade::IdMon, QStringLiteral("17")},
            {ColunaGrade::QrMonstro, QString()},
            {ColunaGrade::QrModelo, QString()},
            {ColunaGrade::Imagem, QString()},
            {ColunaGrade::Fort, QStringLiteral("5")},
            {ColunaGrade::Ref, QStringLiteral("5")},
            {ColunaGrade::Von, QStringLiteral("2")},
            {ColunaGrade::Tendencia, QStringLiteral("Neutro")},
        };
        for (const auto &[c, v] : celulas)
            FrmINI->grade.SetCell(c, lobo, v);
        FrmINI->resize(1366, 728);
        for (bool imagens : {true, false}) {
            // Signals are held back so that changing the box doesn't run its handlers; the block
            // is then drawn by the GridClick call below, with the new setting in place.
            FrmINI->ChkImgs->blockSignals(true);
            FrmINI->ChkImgs->setChecked(imagens);
            FrmINI->ChkImgs->blockSignals(false);
            FrmINI->Grid->selectRow(lobo);
            FrmINI->GridClick(true);
            // The picture arrives from loopback without holding the page back.
            for (int i = 0; i < 120; ++i) {
                // The server runs on this same thread and can answer only while events are
                // processed, so one long sleep would keep the picture from arriving. 120 passes of
                // 25 ms wait at least 3 seconds, with or without the picture.
                QApplication::processEvents();
                QThread::msleep(25);
            }
            const QString nome = QStringLiteral("%1/tracker-bloco-tema%2-%3.png")
                                     .arg(pasta)
                                     .arg(tema)
                                     .arg(imagens ? QStringLiteral("imagem") : QStringLiteral("sem-imagem"));
            if (!FrmINI->grab().save(nome))
                ++falhas;
        }
        // The notes view with its bottom bar, then the turn log as the master reads it.
        Uteis::MemIniOp(Uteis::Doc::Mst, QStringLiteral("G"), QStringLiteral("NPC"), QStringLiteral("QTDE"), QStringLiteral("2"));
        Uteis::MemIniOp(Uteis::Doc::Mst, QStringLiteral("G"), QStringLiteral("NPC"), QStringLiteral("0"),
                        QStringLiteral("Bruna (a Ruiva)|Ferreiro(a)"));
        Uteis::MemIniOp(Uteis::Doc::Mst, QStringLiteral("G"), QStringLiteral("NPC"), QStringLiteral("1"),
                        QStringLiteral("Oto|Taverneiro(a)"));
        // The notes are put in place before the button handler opens their view.
        Campanha().vNotas = QStringLiteral("Sessão 12: o grupo chegou a Vaelor pelo desfiladeiro.\n"
                                           "- O ferreiro Bruna (a Ruiva) sabe da passagem sob a muralha.\n"
                                           "- Emboscada dos orcs na ponte: 6 orcs e um lobo atroz.\n\n"
                                           "Próxima sessão: o conselho da cidade.");
        FrmINI->BtnNotasClick();
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        if (!FrmINI->grab().save(QStringLiteral("%1/tracker-notas-tema%2.png").arg(pasta).arg(tema)))
            ++falhas;
        // The names panel over the notes, at the smallest screen the program fits.
        FrmINI->resize(1366, 768);
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        FrmINI->BtnNmNPCClick();
        // If the list isn't editable, a text that isn't among its items leaves the choice as it
        // was, so these names have to match the items exactly.
        FrmINI->CmbNmRac->setCurrentText(QStringLiteral("Humano"));
        FrmINI->CmbNmNac->setCurrentText(QStringLiteral("Celta"));
        FrmINI->RbNmFem->setChecked(true);
        // The name, meaning and nickname are typed in after the choices above, so the picture
        // shows these fixed texts even if a choice filled the fields.
        FrmINI->EdtNome->setText(QStringLiteral("Brenna Souza"));
        FrmINI->LbSig->setText(QStringLiteral("Significado: colina, Souza"));
        FrmINI->EdtApelido->setText(QStringLiteral("Bre"));
        FrmINI->CmbCargo->setCurrentText(QStringLiteral("Ferreiro(a)"));
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        if (!FrmINI->grab().save(QStringLiteral("%1/tracker-nomes-tema%2.png").arg(pasta).arg(tema)))
            ++falhas;
        FrmINI->BtnCloseNmClick();
        // The names panel is closed and the wider size restored before the log is opened for its
        // picture.
        FrmINI->resize(1500, 720);
        FrmINI->FechaLog(false);
        FrmINI->BtnLogsClick();
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        if (!FrmINI->grab().save(QStringLiteral("%1/tracker-logs-tema%2.png").arg(pasta).arg(tema)))
            ++falhas;
        // The form has no parent to delete it. Clearing the global afterwards keeps it from
        // pointing at a dead form while the next theme's one is built.
        delete FrmINI;
        FrmINI = nullptr;
    }
    return falhas;
}
