// Shows the player's sheet of a character in a campaign, without a server, in both themes:
// the wait panel of the first showing (manual steps), then the sheet with the reduced and
// the expanded strips on the character's turn, the notes panel, and the front page of a
// filled-in character as the view shows it and as its A4 sheet prints, then its back and
// detailed pages from fake rows; one picture of each into the folder given.
#include "Aparencia.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "Manobras.h"
#include "Detalhe.h"
#include "PaginaLeitura.h"
#include "PaginasFicha.h"
#include "QuadroPaginas.h"
#include "FrmFichas.h"
#include "Sessao.h"
#include "Stores.h"
#include "Temas.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTextDocument>
#include <QTimer>

// The pictures are taken in sequence on one page per theme, each starting from the state the
// previous step left, so moving a step changes the pictures after it. The exit status counts
// failed saves and A4 pages that overflow; 0 means neither happened.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The folder must already exist: saving a picture doesn't create it, and each failed save adds
    // to the exit status.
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
    // A reference to the page's shared links, emptied first so that only the fakes set here
    // answer. Municao is added later through the same reference.
    TLigacoesFichas &l = TFrmFichas::Ligacoes();
    l = TLigacoesFichas{};
    // Matches the session's character id 7, which makes it this character's turn on the strips.
    l.Turno = [](qint64) { return QStringLiteral("PDJ_7"); };
    l.LeNotas = [](const QString &) {
        return QStringLiteral("Dívida com o ferreiro de Valdor: 30 PO.\nO mago do porto sabe onde está o mapa.");
    };
    // Records travel as text: numbered Reg_ tags, each wrapping one tag per field. The other fakes
    // answer in the same shape.
    l.Personagens = [](const QString &) {
        return QStringLiteral("<Reg_0001><ID>7</ID><NOME>Aria</NOME></Reg_0001><Reg_0002><ID>8</ID><NOME>Bran</NOME></Reg_0002>");
    };
    l.ListaTransformacoes = [] {
        return QStringLiteral("<Reg_0001><NOME>Abreviar Forma</NOME></Reg_0001><Reg_0002><NOME>Agigantar</NOME></Reg_0002>");
    };

    int falhas = 0;
    // Ten rounds of events let pending layout and painting finish before the grab. grab() renders
    // the widget itself, so what else is on the screen doesn't matter.
    const auto foto = [&](QWidget *w, const QString &nome) {
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        if (!w->grab().save(QStringLiteral("%1/%2.png").arg(pasta, nome)))
            ++falhas;
    };
    for (int tema : {Temas::Medieval, Temas::Outline}) {
        // Set before the page is created below, so the page is built under this theme.
        s.vTema = tema;
        // The back and detailed pages read rows of our own.
        PaginasFicha::FontesSubstitutas() = [] {
            TFontesPaginas fp;
            // Chooses its rows by table, fields and condition; a table it doesn't know gets an
            // empty string.
            fp.Consulta = [](const QString &, const QString &tabela, const QString &campos, const QString &condicao,
                             const QString &) -> QString {
                // This exact field list has to be tested before the plain "itens" case, which
                // would otherwise answer it with a single VALOR.
                if (tabela == QLatin1String("itens") && campos == QLatin1String("ITEM,ATUAL"))
                    return QStringLiteral("<Reg_0001><ITEM>Virotes</ITEM><ATUAL>15</ATUAL></Reg_0001>"
                                          "<Reg_0002><ITEM>Ração de viagem</ITEM><ATUAL>7</ATUAL></Reg_0002>"
                                          "<Reg_0003><ITEM>Dardos</ITEM><ATUAL>5</ATUAL></Reg_0003>"
                                          "<Reg_0004><ITEM>Machado de Guerra Anão</ITEM><ATUAL>1</ATUAL></Reg_0004>"
                                          "<Reg_0005><ITEM>Cota de Malha</ITEM><ATUAL>1</ATUAL></Reg_0005>");
                // A condition that starts with SOMA = 'S' gives 85.5 and any other gives 250. Both
                // arms of the choice are converted to double, and 250 still prints without
                // decimals.
                if (tabela == QLatin1String("itens"))
                    return QStringLiteral("<Reg_0001><VALOR>%1</VALOR></Reg_0001>")
                        .arg(condicao.startsWith(QLatin1String("SOMA = 'S'")) ? 85.5 : 250);
                if (tabela == QLatin1String("magias_cla"))
                    return QStringLiteral("<Reg_0001><NIVEL>1</NIVEL></Reg_0001>");
                return QString();
            };
            // Ids 12 and 7 are the ones written under Preparadas further down; any other id, such
            // as the 21 of the magical ability, reads "Luz".
            fp.Nome = [](const QString &tabela, const QString &campo, qint64 id) -> QString {
                if (tabela == QLatin1String("magias"))
                    return id == 12 ? QStringLiteral("Mísseis Mágicos") : id == 7 ? QStringLiteral("Escudo Arcano")
                                                                                     : QStringLiteral("Luz");
                if (tabela == QLatin1String("classe"))
                    return QStringLiteral("Mag");
                if (tabela == QLatin1String("talentos") && campo == QLatin1String("DESCRICAO"))
                    return QStringLiteral("Recebe +1 de bônus nas jogadas de ataque com a arma escolhida.");
                return QString();
            };
            // The two writers report success and store nothing, so taking the pictures leaves no
            // saved data behind.
            fp.GravaDetalhes = [](qint64, const QString &) { return true; };
            fp.GravaFicha = [] { return true; };
            return fp;
        };
        // The dwarf's name, skills and feats from the previous theme would otherwise show up in
        // the first pictures of this one.
        EstadoPersonagem() = TEstadoPersonagem{};
        EstadoPersonagem().PerNome = QStringLiteral("Aria");
        EstadoPersonagem().linhaStatus = QStringLiteral("NEP: 3 - Humano - Guerreiro 2 / Mago 1");
        EstadoPersonagem().idRaca = QStringLiteral("3");
        EstadoPersonagem().niveis = {{"", "DV", "NV", "Classe", "PV"}, {"12", "1", "1", "Guerreiro", "10"}};
        auto *f = new TFrmFichas;
        FrmFichas = f;
        f->resize(1366, 768);
        // Must be set before show(), so that the steps wait for the Tick calls below. One Tick
        // gives the wait panel its picture, and three more lead on to the sheet.
        s.vMontagemManual = true;
        f->show();
        f->Etapas().Tick();
        foto(f, QStringLiteral("ficha-%1-aguarde").arg(Temas::Nome(tema)));
        s.vMontagemManual = false;
        for (int i = 0; i < 3; ++i)
            f->Etapas().Tick();
        f->TPrint->stop();
        f->Imprime();
        // A real event loop of about 20 ms lets short timers fire, while processEvents wouldn't
        // wait for one that isn't due yet. quit() ends only this exec(), and the program carries
        // on after it.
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
        // The notes panel is closed here so that it isn't part of the front page's picture.
        f->BtnFechaNotaClick();

        // The front page of the dwarf of the page tests, with a full skill list.
        QFile ficha(QStringLiteral(TAVRO_SOURCE_DIR "/tests/character/paginas/frente/anao.ini"));
        // setText replaces the whole document, so the Imprimir and Magias entries must be written
        // after this point. If the file can't be opened, the store keeps the text it had.
        if (ficha.open(QIODevice::ReadOnly))
            Uteis::Store(Uteis::Doc::Ficha).doc.setText(QString::fromUtf8(ficha.readAll()));
        TEstadoPersonagem &e = EstadoPersonagem();
        e.PerNome = QStringLiteral("Thorin Escudo-de-Carvalho");
        e.nomeRaca = QStringLiteral("Anão");
        e.tendenciaLei = QStringLiteral("Leal");
        e.tendenciaMoral = QStringLiteral("Bom");
        e.idiomas = {{"ID", "Idioma", "Origem"}, {"1", "Comum", ""}, {"2", "Anão", ""}, {"3", "Gnomo", ""}};
        e.baseFort = 4;
        e.baseRef = 1;
        e.baseVon = 1;
        PersonagemRegras().atributos = {12, 16, 14, 10, 12, 8};
        // Nothing here computes these, so they have to agree with the scores above by the usual
        // rule, half of score minus 10 rounded down: 16 gives 3, 10 gives 0 and 8 gives -1.
        PersonagemRegras().modificadores = {1, 3, 2, 0, 1, -1};
        PersonagemRegras().bba = 5;
        EstadoBeneficios().pv.PV_MAX = 30;
        EstadoBeneficios().pv.PV_ATU = 22;
        // The repeated names at the end lengthen the list, so the one-page check of the printed
        // front meets a full sheet.
        const char *pericias[] = {"Abrir Fechaduras", "Acrobacia", "Adestrar Animais", "Arte da Fuga", "Atuação",
                                  "Avaliação", "Blefar", "Cavalgar", "Concentração", "Conhecimento", "Cura",
                                  "Decifrar Escrita", "Diplomacia", "Disfarces", "Equilíbrio", "Escalar",
                                  "Esconder-se", "Falsificação", "Furtividade", "Identificar Magia", "Intimidação",
                                  "Natação", "Observar", "Obter Informação", "Ofícios", "Operar Mecanismo", "Ouvir",
                                  "Prestidigitação", "Procurar", "Profissão", "Saltar", "Sentir Motivação",
                                  "Sobrevivência", "Usar Cordas", "Usar Instrumento Mágico", "Conhecimento",
                                  "Conhecimento", "Conhecimento", "Conhecimento", "Conhecimento", "Conhecimento",
                                  "Conhecimento", "Conhecimento", "Conhecimento", "Ofícios", "Ofícios", "Profissão"};
        e.totaisPericias.clear();
        int n = 0;
        for (const char *p : pericias) {
            // A row of empty strings, one per column, so the columns not set below read as blank.
            // This l hides the links of the same name until the loop body ends.
            QStringList l(ColTotalPericia::Colunas);
            l[ColTotalPericia::Id] = QString::number(++n);
            l[ColTotalPericia::Nome] = QString::fromUtf8(p);
            // Ranks cycle through 1, 2, 3, 4, 0, and every third skill gets "1" in SemGrad. Skill
            // 15, for example, has 0 ranks and "1".
            l[ColTotalPericia::Graduacoes] = QString::number(n % 5);
            l[ColTotalPericia::Atributo] = QStringLiteral("Int");
            l[ColTotalPericia::SemGrad] = QString::number(n % 3 == 0);
            e.totaisPericias << l;
        }
        l.Municao = [](qint64) {
            return QStringLiteral("<Reg_0001><ITEM>Virotes</ITEM><ATUAL>15</ATUAL></Reg_0001>"
                                  "<Reg_0002><ITEM>Dardos</ITEM><ATUAL>5</ATUAL></Reg_0002>");
        };
        // Stored under PDJ_7, the same key that the Turno fake returns, and in the Ini document
        // instead of the character's own.
        Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("G"), QStringLiteral("PDJ"), QStringLiteral("PDJ_7"),
                        QStringLiteral("<INI>3</INI><CA>17 T:+12 S:+14</CA>"));
        f->BtnFrenteClick();
        // The page is put together while events run, so the picture has to wait for it. The 20 ms
        // limit applies to one round, not to the whole wait.
        while (f->Quadro().Montando())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        foto(f, QStringLiteral("ficha-%1-frente").arg(Temas::Nome(tema)));
        // The sheet as it prints: one A4 page at 96 dots an inch.
        std::unique_ptr<QTextDocument> folha(f->WBPersona->document()->clone());
        // Works on a clone, so changing the margin and page size leaves the document in the view
        // as it is.
        folha->setDocumentMargin(0);
        // A4 is 210 x 297 mm: 210 / 25.4 * 96 is about 794, and 297 / 25.4 * 96 about 1123.
        folha->setPageSize(QSizeF(794, 1123));
        // The clone doesn't belong to the view, so the images the view has loaded are handed over
        // under the same names for drawContents to find.
        for (const QString &u : {QStringLiteral("qrc:/paginas/logo-tavro.png"), QStringLiteral("qrc:/paginas/logo-edicao.png"),
                                 QStringLiteral("https://imagens.exemplo.org/thorin.png")})
            folha->addResource(QTextDocument::ImageResource, QUrl(u),
                               f->WBPersona->document()->resource(QTextDocument::ImageResource, QUrl(u)));
        QImage a4(794, 1123, QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels, and the document doesn't paint over the whole
        // sheet.
        a4.fill(Qt::white);
        {
            // The inner block ends the painter before the image is saved.
            QPainter p(&a4);
            folha->drawContents(&p, QRectF(0, 0, 794, 1123));
        }
        // The file name carries no theme, so only one theme writes it; the other would overwrite
        // the picture.
        if (tema == Temas::Medieval && !a4.save(QStringLiteral("%1/ficha-frente-a4.png").arg(pasta)))
            ++falhas;
        // Content past the first page falls outside the drawn rectangle and would be missing from
        // the picture without notice, so it is counted as a failure in both themes.
        if (folha->pageCount() != 1)
            ++falhas;

        // The back and detailed pages from rows of our own.
        e.talentos = {QStringList(ColTalento::Colunas)};
        // Columns are Id, Texto, Tipo and DV. Id 5 appears twice with different weapons, and the
        // last row has no id at all, so the pages meet both a repeated feat and an ability without
        // a feat record.
        const char *talentos[][4] = {{"5", "Foco em Arma", "Machado de Guerra", "1"}, {"9", "Ataque Poderoso", "", "1"},
                                     {"12", "Trespassar", "", "2"}, {"5", "Foco em Arma", "Besta Pesada", "4"},
                                     {"", "Visão no Escuro", "", "1"}};
        // Row 0 is the blank heading row set above, so the feats start at row 1.
        for (const auto &t : talentos) {
            QStringList r(ColTalento::Colunas);
            r[ColTalento::Id] = QString::fromUtf8(t[0]);
            r[ColTalento::Texto] = QString::fromUtf8(t[1]);
            r[ColTalento::Tipo] = QString::fromUtf8(t[2]);
            r[ColTalento::DV] = QString::fromUtf8(t[3]);
            e.talentos << r;
        }
        QStringList hab(ColHabMagica::Colunas);
        hab[ColHabMagica::Fonte] = QStringLiteral("MON1");
        hab[ColHabMagica::IdMagia] = QStringLiteral("21");
        hab[ColHabMagica::UsosDia] = QStringLiteral("1/dia");
        e.habilidadesMagicas = {hab};
        e.mensagemDestreza = QStringLiteral("Seu Bônus de Destreza está limitado a 3 pela carga Média.");
        e.textoCarga = QStringLiteral("Média: 41,50Kg");
        e.tipoCriatura = QStringLiteral("Humanoide");
        // These entries go into the Ficha document, which was replaced from the file earlier in
        // this pass; written before that, they would be lost.
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Imprimir"), QStringLiteral("Cargas"),
                        QStringLiteral("Carga Atual: Média: 41,50Kg | Leve até 43,000Kg | Média até 86,500Kg | Pesada até "
                                       "130,000Kg | Erguer até 260,000Kg | Empurrar até 650,000Kg"));
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Imprimir"), QStringLiteral("Montaria"),
                        QStringLiteral("<NOME>Trovão</NOME><MONSTRO>Pônei de guerra</MONSTRO><TIPO>Animal</TIPO>"
                                       "<TAMANHO>Médio</TAMANHO><PV>13</PV><CA>13</CA><INICIA>+1</INICIA>"
                                       "<DESLOCA>12m</DESLOCA><FORT>4</FORT><REF>4</REF><VON>0</VON>"
                                       "<HAB>For 15, Des 13, Con 14</HAB><ATQ>Cascos +3 (1d3+2)</ATQ><PRC>Ouvir +5</PRC>"));
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Magias"), QStringLiteral("Preparadas"),
                        QStringLiteral("12[2][5][],7[1][5][]"));
        // Starts from an empty cache, so the pages of this theme don't depend on what the previous
        // pass left in it.
        Detalhe::Cache() = Detalhe::TCache();
        f->BtnVersoClick();
        while (f->Quadro().Montando())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        foto(f, QStringLiteral("ficha-%1-verso").arg(Temas::Nome(tema)));
        std::unique_ptr<QTextDocument> verso(f->WBPersona->document()->clone());
        // The back is laid out and checked like the front: no margin, one A4 page, a picture from
        // one theme and the page count in both.
        verso->setDocumentMargin(0);
        verso->setPageSize(QSizeF(794, 1123));
        QImage a4v(794, 1123, QImage::Format_RGB32);
        a4v.fill(Qt::white);
        {
            QPainter p(&a4v);
            verso->drawContents(&p, QRectF(0, 0, 794, 1123));
        }
        if (tema == Temas::Medieval && !a4v.save(QStringLiteral("%1/ficha-verso-a4.png").arg(pasta)))
            ++falhas;
        if (verso->pageCount() != 1)
            ++falhas;
        // The detailed page is only photographed; it has no A4 copy and no limit on its length.
        f->BtnDetalheClick();
        while (f->Quadro().Montando())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        foto(f, QStringLiteral("ficha-%1-detalhe").arg(Temas::Nome(tema)));
        // Deleted inside the loop, so the next theme starts with a page of its own.
        delete f;
    }
    // The substitute is shared state set inside the loop, so it is taken out once the last page is
    // gone.
    PaginasFicha::FontesSubstitutas() = nullptr;
    return falhas;
}
