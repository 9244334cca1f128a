// Shows the identity page of a level-1 character, without a server, in both themes, at
// the top, at the bottom and on its campaign page, with the mandatory band of an
// incomplete save, then after a race with hit dice was applied and after the page was
// filled again with the new race's languages, and writes one picture of each into the
// folder given. The campaign page shows a master, two players and a member without a
// character; the looks, pictures, alignment and traits blocks are shown with both
// previews loaded from a picture served on the loopback address.
#include "Aparencia.h"
#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "FrmPersona.h"
#include "GrupoCampanha.h"
#include "PaginaLeitura.h"
#include "Sessao.h"
#include "Stores.h"
#include "Temas.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QLinearGradient>
#include <QPainter>
#include <QTcpServer>
#include <QTcpSocket>
#include <QElapsedTimer>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTableWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <tuple>

namespace {

// The rules rows of the one race the pictures apply.
struct RegrasCaptura : IRegrasRaca {
    // Gnoll is the one name that gets a row. Any other race name gives an empty string, so the
    // page can list the five races of ListaRacas below but has rules for just this one.
    QString Registro(const QString &nome) override
    {
        if (nome != QStringLiteral("Gnoll"))
            return {};
        // QTD_DV 2 with DV d8 makes this a race that brings hit dice of its own, and AJUSTENIVEL 1
        // gives it a level adjustment. Those are the fields the "raca" picture depends on, unlike
        // a plain starting race.
        return QStringLiteral("<ROW1><AJUSTENIVEL>1</AJUSTENIVEL><DV>d8</DV><ID>9</ID><ID_CLA>90</ID_CLA>"
                              "<ID_MON>30</ID_MON><QTD_DV>2</QTD_DV><RACA>Gnoll</RACA><TAMANHO>Médio</TAMANHO>"
                              "<TENDENCIA1>Caótico</TENDENCIA1><TENDENCIA2>Mau</TENDENCIA2><TIPO>Humanoide</TIPO></ROW1>");
    }
    // The argument is ignored, so the same height, weight and age limits answer whatever race is
    // asked about.
    QString Medidas(const QString &) override
    {
        return QStringLiteral("<ROW1><ALTURA>200</ALTURA><ALTURAF>240</ALTURAF><PESO>100</PESO><PESOF>130</PESOF>"
                              "<ADULTO>14</ADULTO><VELHO>45</VELHO></ROW1>");
    }
    // The threshold grows with the sum of the levels before it: level 1 gives 0, level 2 gives
    // 1000, level 3 gives 3000 and level 4 gives 6000. One of nivel and nivel - 1 is even, so the
    // division by 2 loses nothing.
    QString LimiarXP(int nivel) override { return QString::number(1000 * nivel * (nivel - 1) / 2); }
    Tabela TalentosCriatura(const QString &, int) override { return {}; }
    QString NomeTalento(const QString &) override { return {}; }
};

}

// A portrait-shaped picture answered to every request.
QByteArray RetratoCaptura()
{
    // A new QImage of this format holds undefined pixels. The gradient fill further down covers
    // the whole rectangle, so none of them reach the encoded picture.
    QImage img(180, 240, QImage::Format_ARGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 240);
    g.setColorAt(0, QColor(0x6B, 0x8E, 0x23));
    g.setColorAt(1, QColor(0x3A, 0x2A, 0x1A));
    p.fillRect(img.rect(), g);
    p.setBrush(QColor(0xE0, 0xB8, 0x90));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(90, 80), 40, 50);
    p.drawRoundedRect(30, 140, 120, 100, 30, 30);
    // The painter is ended before the image is encoded, so drawing is complete and the image is no
    // longer in use as a paint device.
    p.end();
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return png;
}

// The first argument is the output folder, and without it the current folder is used. The folder
// must already exist, since saving a picture does not create it. The exit code is the number of
// pictures that could not be written, so zero means a full set.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    Uteis::CreateStores();
    TSessao &s = Sessao();
    s.vVersao = QStringLiteral("1.0");
    s.vID_PER = QStringLiteral("7");
    s.vID_CMP = QStringLiteral("3");
    TCampanha &c = Campanha();
    c.vNomeCampanha = QStringLiteral("Marca do Norte");
    c.vResumoRegras = QStringLiteral("Raças: todas.\nAtributos: compra de pontos (32).\nPontos de vida: máximo no 1º nível.");
    c.vCaracteristicas = 2;
    c.vDefeitos = 1;
    Aparencia::DefinirAreaUtil(QRect(0, 0, 1366, 768));
    // This is a reference to the hooks the page itself uses, so the assignment on the next line
    // clears them for the page too. After that, the page has just the hooks filled in below.
    TLigacoesPersona &l = TFrmPersona::Ligacoes();
    l = TLigacoesPersona{};
    // Saving goes nowhere: this hook drops its arguments, and the two after it report success
    // without writing.
    l.ServerSave = [](const QString &, const QString &, const QStringList &) {};
    l.GravaFicha = [] { return true; };
    l.GravaConf = [] { return true; };
    RegrasCaptura regras;
    // The hook returns the address of a local of main. That holds because each page is deleted at
    // the end of its loop pass, while regras lives until main returns.
    l.RegrasRaca = [&regras]() -> IRegrasRaca * { return &regras; };
    l.ListaRacas = [](const QString &) { return QStringLiteral("Anão,Elfo,Gnoll,Humano,Halfling"); };
    // The roll is fixed, so the pictures do not vary between runs. It gives the lower middle value
    // of the die, since the division drops the half: 8 faces give 9 / 2 = 4, and 6 faces give 3.
    // Zero or negative faces give 0.
    l.RollDie = [](int faces) { return faces > 0 ? (faces + 1) / 2 : 0; };
    // A constant day keeps whatever the page derives from today the same on every run.
    l.Hoje = [] { return QStringLiteral("14/12/2026"); };
    // The sample group is parsed from literal JSON and turned into rows by GrupoCampanha, so the
    // picture shows its real row building. ID_PER 7 is the character set as vID_PER above, which
    // makes the first player the current one.
    l.MontaCMP = [](QTableWidget *g) {
        const QList<QStringList> linhas = GrupoCampanha::Linhas(QJsonDocument::fromJson(R"({
            "mestre": {"ID_USU": 3, "USUARIO": "Rodrigo", "FONE": "", "EMAIL": "rodrigo@exemplo.com.br"},
            "personagens": [
                {"ID_USU": 5, "ID_PER": 7, "USUARIO": "Beatriz", "FONE": "", "NOME": "Aria",
                 "RESUMO": "NEP: 3 - Humano - Guerreiro 2 - Mago 1"},
                {"ID_USU": 6, "ID_PER": 9, "USUARIO": "Caio", "FONE": "", "NOME": "Thorgrim",
                 "RESUMO": "NEP: 3 - Anão - Clérigo 3"}],
            "membros": [{"ID_USU": 8, "USUARIO": "Dora", "FONE": ""}]})").object());
        // The rows must exist before setItem is called, because a table widget has no place for an
        // item outside its row and column counts. The table takes ownership of each item.
        g->setRowCount(int(linhas.size()));
        for (int r = 0; r < linhas.size(); ++r)
            for (int c = 0; c < linhas[r].size(); ++c)
                g->setItem(r, c, new QTableWidgetItem(linhas[r][c]));
    };
    // The beginning of the condition picks the list: "Tipo = 0" gets the first one, and any other
    // condition gets the second.
    l.ListaCaracteristicas = [](const QString &c) {
        return c.startsWith(QLatin1String("Tipo = 0")) ? QStringLiteral("Corajosa,Curiosa,Leal aos amigos,")
                                                       : QStringLiteral("Teimosa,Medo de altura,");
    };
    // The deity, domain and organisation lists of a small rules database and a campaign
    // with one organisation of its own.
    l.Listas.coluna = [](const QString &e, const QString &t, const QString &, const QString &cond) -> QStringList {
        // This test has to come before the one on "listas" alone further down. The pair "dados"
        // and "listas" is the rules database, while "listas" under any other first argument is the
        // campaign's own table and gives its single organisation. Here the condition decides among
        // the two setting ids, the organisations of setting 01 and those of the other setting.
        if (e == QLatin1String("dados") && t == QLatin1String("listas"))
            return cond.startsWith(QStringLiteral("LISTA <> 'Mecânica de Jogo' order")) ? QStringList{"1", "2"}
                   : cond.contains(QLatin1String("ID_CEN = 01"))                      ? QStringList{"Harpistas", "Zhentarim"}
                                                                                       : QStringList{"Guarda da Ponte"};
        if (t == QLatin1String("divindade"))
            return cond.contains(QLatin1String("ID_CEN = 01")) ? QStringList{"Auren", "Heironeous"} : QStringList{"Vaela"};
        if (t == QLatin1String("divdom"))
            return {"Bem", "Ordem"};
        if (t == QLatin1String("dominio"))
            return {"Bem", "Cura", "Guerra", "Ordem", "Sol"};
        if (t == QLatin1String("orgs"))
            return {"40"};
        if (t == QLatin1String("listas"))
            return {"Irmandade do Vale"};
        return {};
    };
    // These are the names of the ids "1" and "2" that the coluna hook lists. Any id other than "1"
    // gets the second name.
    l.Listas.nome = [](const QString &, const QString &, const QString &id) {
        return id == QLatin1String("1") ? QStringLiteral("Regras Gerais") : QStringLiteral("Valdória");
    };
    // The conditional chains to the right: a deity named Auren is 1, otherwise the value Bem is 3
    // whatever the table, and everything else is 9. Auren asked of another table therefore gives
    // 9.
    l.Listas.id = [](const QString &t, const QString &, const QString &v) {
        return t == QLatin1String("divindade") && v == QLatin1String("Auren") ? 1 : v == QLatin1String("Bem") ? 3 : 9;
    };
    const QByteArray retrato = RetratoCaptura();
    QTcpServer servidor;
    // No port is given, so the system picks a free one. The address built further down must
    // therefore be read after this call.
    servidor.listen(QHostAddress::LocalHost);
    // One newConnection signal can stand for several waiting sockets, so the loop takes them until
    // none is left. The picture is captured by reference and stays alive for the rest of main.
    QObject::connect(&servidor, &QTcpServer::newConnection, &servidor, [&servidor, &retrato] {
        while (QTcpSocket *sock = servidor.nextPendingConnection())
            QObject::connect(sock, &QTcpSocket::readyRead, sock, [sock, &retrato] {
                sock->readAll();
                sock->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                            QByteArray::number(retrato.size()) + "\r\nConnection: close\r\n\r\n" + retrato);
                // Disconnecting lets the bytes already written go out before the socket closes, so
                // the picture is not cut short.
                sock->disconnectFromHost();
            });
    });
    const QString enderecoRetrato = QStringLiteral("http://127.0.0.1:%1/retrato.png").arg(servidor.serverPort());
    int falhas = 0;
    // Each theme gets a fresh page and a reset character, and the end of the pass undoes what the
    // last pictures changed. A new step that changes shared state must be undone there as well, or
    // it shows in the second theme.
    for (int tema : {Temas::Medieval, Temas::Outline}) {
        s.vTema = tema;
        // Peso is left out of this sheet, and that gap is what the save further down stumbles on.
        Uteis::Store(Uteis::Doc::Ficha).doc.setText(QStringLiteral(
            "[Persona]\nIdade=22\nAltura=1,70\nTendencia1=0\nTendencia2=0\nSexo=1\nApelido=Ari\n"
            "Titulo=Guarda da ponte\nAniversario=05/03/1350\nCorCabeloC=Ruivo\nCorOlhosC=Verde\nCarcact01=Corajosa\n"));
        TEstadoPersonagem &e = EstadoPersonagem();
        e = TEstadoPersonagem{};
        e.idRaca = QStringLiteral("1");
        e.nomeRaca = QStringLiteral("Humano");
        e.PerNome = QStringLiteral("Aria");
        // The first row holds the column titles and the languages start at row 1. The same layout
        // is used when the table is replaced later.
        e.idiomas = {{"ID", "Idioma", "Origem"}, {"1", "Comum", "Básico"}, {"4", "Élfico", "Bônus de Int"}};
        e.idiomasEscolha = QStringLiteral("Anão,Orc,Dracônico");
        e.divindade = QStringLiteral("Heironeous");
        e.registroPersonagem = QStringLiteral(
            "<ANOTACOES><Natal>Porto Alto</Natal><Lema>Honra acima de tudo</Lema>"
            "<Historia>Cresceu nas docas e entrou para a guarda aos dezesseis anos.</Historia></ANOTACOES>");
        // The flag is raised before every later refill through TShowTimer as well, after the state
        // has been changed.
        e.recarregarIdentidade = true;
        PersonagemRegras().tamanho = 4;
        auto *f = new TFrmPersona;
        FrmPersona = f;
        f->resize(1366, 768);
        f->show();
        // The two timer handlers are called directly, filling first and laying out second, so the
        // pictures need not wait for the timers to fire.
        f->TShowTimer();
        f->TResizeTimer();
        // A save without the weight: the yellow band.
        f->EdtApelido->setText(QStringLiteral("Ari"));
        f->BtnSalvarClick();
        // Several passes over the event queue let layouts and repaints that trigger one another
        // settle before the page is grabbed. A failed write is counted and the run goes on, so one
        // bad file does not cost the others.
        const auto foto = [&](const char *nome) {
            for (int i = 0; i < 10; ++i)
                QApplication::processEvents();
            if (!f->grab().save(QStringLiteral("%1/persona-%2-%3.png").arg(pasta, Temas::Nome(tema), QLatin1String(nome))))
                ++falhas;
        };
        foto("topo");
        f->ScrCaract->verticalScrollBar()->setValue(f->ScrCaract->verticalScrollBar()->maximum() / 2);
        foto("meio");
        f->ScrCaract->verticalScrollBar()->setValue(f->ScrCaract->verticalScrollBar()->maximum());
        foto("fim");
        // Looks, alignment and traits, then both previews loaded.
        f->CmbCar01Click();
        f->CmbDef01Click();
        f->CmbDef[0]->setCurrentIndex(0);
        // The events are handled before the position is measured, since mapTo reads the current
        // geometry and a pending layout could still move the block.
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        // The y position is taken within the scrolled content, not the window, so it can be used
        // directly as a scroll value. Subtracting 250 leaves that much of the page above the
        // block, and the scroll bar clamps a value outside its range.
        f->ScrCaract->verticalScrollBar()->setValue(f->LayPerCaract->mapTo(f->ScrCaract->widget(), QPoint(0, 0)).y() - 250);
        foto("caracteristicas");
        // A wizard-cleric's deity, domains, schools and organisations.
        e.dominio = true;
        // The class name sits in the sixth column, which is why three empty strings fill the gap
        // after the level in each row.
        PersonagemRegras().niveisClasse = {{"ID", "NV"}, {"8", "1", "", "", "", "Mago"}, {"3", "1", "", "", "", "Clérigo"}};
        e.recarregarIdentidade = true;
        f->TShowTimer();
        f->TResizeTimer();
        // The click handler runs before the name is looked up. A name missing from the combo makes
        // findText return -1, which clears the choice instead of failing, so a wrong name shows up
        // only in the picture.
        f->CmbDivindadeClick();
        f->CmbDivindade->setCurrentIndex(f->CmbDivindade->findText(QStringLiteral("Auren")));
        // Domains are added one at a time through the same combo, so each choice is followed by
        // its own click on the add button.
        for (const char *d : {"Bem", "Ordem"}) {
            f->CmbDOM->setCurrentIndex(f->CmbDOM->findText(QLatin1String(d)));
            f->BtnAddDOMClick();
        }
        f->CmbEscEsp->setCurrentIndex(f->CmbEscEsp->findText(QStringLiteral("Evocação")));
        f->CmbEscPro1->setCurrentIndex(f->CmbEscPro1->findText(QStringLiteral("Ilusão")));
        f->CmbEscPro2->setCurrentIndex(f->CmbEscPro2->findText(QStringLiteral("Necromancia")));
        f->CmbOrgClick(f->CmbOrg1);
        f->CmbOrgClick(f->CmbOrg2);
        // The two choices come from different sources of the coluna hook: Harpistas from the rules
        // lists of setting 01, and Irmandade do Vale from the campaign's table.
        f->CmbOrg1->setCurrentIndex(f->CmbOrg1->findText(QStringLiteral("Harpistas")));
        f->CmbOrg2->setCurrentIndex(f->CmbOrg2->findText(QStringLiteral("Irmandade do Vale")));
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        f->ScrCaract->verticalScrollBar()->setValue(f->LayDivDom->mapTo(f->ScrCaract->widget(), QPoint(0, 0)).y() - 20);
        foto("divindade");
        f->ScrCaract->verticalScrollBar()->setValue(f->LayEsc->mapTo(f->ScrCaract->widget(), QPoint(0, 0)).y() - 300);
        foto("escolas");
        f->EdtLink->setText(enderecoRetrato);
        f->EdtToken->setText(enderecoRetrato);
        // An unstarted QElapsedTimer is not valid, which lets the first pass in to start it. From
        // then on the loop runs while either preview is still empty, for at most 5 seconds. If the
        // time runs out, the picture is taken anyway and shows the empty preview.
        for (QElapsedTimer t; !t.isValid() || (t.elapsed() < 5000 && (f->WBImagem->ImagensMostradas().isEmpty() ||
                                                                   f->WebToken->ImagensMostradas().isEmpty()));) {
            if (!t.isValid())
                t.start();
            // The picture server lives in this same thread, so it can answer only while events are
            // being handled. The 50 ms cap returns control to the loop's time check.
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        // This puts the bottom of the preview 20 pixels above the bottom of the view. With a
        // preview at y 900, 240 high, and a view of 700, the scroll value is 900 + 240 + 20 - 700
        // = 460, so the view ends at 1160 and the preview at 1140.
        f->ScrCaract->verticalScrollBar()->setValue(
            f->WBImagem->mapTo(f->ScrCaract->widget(), QPoint(0, 0)).y() + f->WBImagem->height() + 20 -
            f->ScrCaract->viewport()->height());
        foto("previas");
        f->MontaCMP();
        f->ActCMP();
        f->GridPlays->setCurrentCell(2, 3);
        foto("campanha");
        // A race with two hit dice on a page whose age, height and weight were empty.
        f->ActEdita();
        f->ScrCaract->verticalScrollBar()->setValue(0);
        for (QLineEdit *x : {f->EdtIdade, f->EdtAltura, f->EdtPeso})
            x->clear();
        f->CmbRacClick();
        // Gnoll is the race for which RegrasCaptura has a row, so the button that follows has hit
        // dice to apply.
        f->CmbRac->setCurrentIndex(f->CmbRac->findText(QStringLiteral("Gnoll")));
        f->BtnSetRacClick();
        f->TResizeTimer();
        foto("raca");
        // Filled again: the new race's languages, a bonus slot chosen and one still open.
        e.idiomas = {{"ID", "Idioma", "Origem"},
                     {"11", "Comum", "Básico"},
                     {"9", "Gnoll", "Automático"},
                     {"16", "Orc", "Bônus de Int"},
                     {"", "* Escolher *", "Bônus de Int"}};
        e.idiomasEscolha = QStringLiteral("Abissal,Dracônico,Orc");
        e.recarregarIdentidade = true;
        f->TShowTimer();
        f->TResizeTimer();
        // Counting the title row as 0, row 4 of the table above is the slot still open.
        f->GridIDM->setCurrentCell(4, 1);
        foto("raca-idiomas");
        // Two templates and a permanent form in force, and the rows that show them.
        c.vModelos = 2;
        // Each id is set together with a record that carries the same ID: 5 and 6 for the
        // templates, 30 for the form. Change them in pairs.
        e.idModelo = QStringLiteral("5");
        e.registroModelo = QStringLiteral("<ROW1><ID>5</ID><MODELO>Meio-Celestial</MODELO></ROW1>");
        e.idModelo2 = QStringLiteral("6");
        e.registroModelo2 = QStringLiteral("<ROW1><ID>6</ID><MODELO>Licantropo</MODELO></ROW1>");
        e.idForma = QStringLiteral("30");
        PersonagemRegras().registroCorpoAlt = QStringLiteral("<ROW1><ID>30</ID><MONSTRO>Lobo</MONSTRO></ROW1>");
        // Level 4 lies above the three levels written to the sheet next: 1 and 3 for the templates
        // and 2 for the form.
        PersonagemRegras().nivel = 4;
        // Spelling out std::tuple in the first element gives the list its type, so the others can
        // be plain braces.
        for (const auto &[secao, chave, valor] :
             {std::tuple{"Modelo", "Ajuste", "4"}, {"Modelo", "MOD_NV", "1"}, {"Modelo", "Ajuste2", "2"},
              {"Modelo", "MOD_NV2", "3"}, {"Forma", "Ajuste", "0"}, {"Forma", "FRM_NV", "2"},
              {"Forma", "TIPO", "Metamorfose"}})
            Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QLatin1String(secao), QLatin1String(chave),
                            QLatin1String(valor));
        e.recarregarIdentidade = true;
        f->TShowTimer();
        f->TResizeTimer();
        // The scroll range is read after the events are handled, because the newly shown rows
        // change the height of the content.
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        f->ScrCaract->verticalScrollBar()->setValue(f->ScrCaract->verticalScrollBar()->maximum());
        foto("forma-modelo2");
        // ensureWidgetVisible scrolls no further than it must, so starting from the top makes the
        // final position independent of the previous picture.
        f->ScrCaract->verticalScrollBar()->setValue(0);
        f->ScrCaract->ensureWidgetVisible(f->LayModelos);
        foto("modelo1");
        // The campaign and the rules state are separate from the character state, so the reset at
        // the top of the pass does not reach vModelos or niveisClasse. Without these lines the
        // second theme would start with template settings and spellcasting classes.
        c.vModelos = -1;
        e.idModelo.clear();
        e.idModelo2.clear();
        e.idForma.clear();
        e.dominio = false;
        PersonagemRegras().niveisClasse = {};
        delete f;
    }
    return falhas;
}
