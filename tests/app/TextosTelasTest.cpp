// What the user reads on the forms holds none of the misspellings and English words users
// reported: every form the program creates is built as the program builds it and each of
// its captions, titles, headers, tips, list items and prompts is checked; the program's
// own text literals are checked too, so a message shown only later cannot bring one back.

#include "Programa.h"

#include "Formularios.h"
#include "FrmAcoes.h"
#include "FrmAvalia.h"
#include "FrmBonus.h"
#include "FrmCamPer.h"
#include "FrmCampanha.h"
#include "FrmCarDef.h"
#include "FrmCD.h"
#include "FrmConvites.h"
#include "FrmDano.h"
#include "FrmDescricao.h"
#include "FrmEnviar.h"
#include "FrmFichas.h"
#include "FrmINI.h"
#include "FrmInter.h"
#include "FrmItens.h"
#include "FrmLogin.h"
#include "FrmMonstros.h"
#include "FrmNiveis.h"
#include "FrmPersona.h"
#include "FrmReport.h"
#include "FrmRolagens.h"
#include "FrmTeste.h"
#include "FrmXP_PO.h"
#include "FrmXP_SEC.h"
#include "FrmAgenda.h"
#include "Mensagem.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Sobre.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {

// Misspellings and English words users met on screen, each with what it should read.
const QList<QPair<QString, QString>> &TextosErrados()
{
    // Each pair is the text to find and the text to show in its place. Matching is case-sensitive
    // and by whole word, so a plural, another capital or another accent needs its own row, as
    // "LOGs" and "Log's" do. The second text is never searched for; it only tells the reader of a
    // failure what to write.
    static const QList<QPair<QString, QString>> l = {
        {"duvidas", "dúvidas"},          {"Descriçao", "Descrição"},       {"àreas", "Áreas"},
        {"Recusos", "Recursos"},         {"Caracteristicas", "Características"},
        {"Caracteristica", "Característica"}, {"Caractristica", "Característica"},
        {"Customizaveis", "Customizáveis"}, {"PDJs pode ter", "PDJs podem ter"}, {"Log's", "Logs"},
        {"LOGs", "Logs"},                {"Ultima:", "Última:"},          {"Calculos", "Cálculos"},
        {"Caso hajam", "Caso haja"},     {"Set seus", "Defina seus"},      {"Refresh", "Atualizar"},
        {"TabletTop", "Tabuleiro"},      {"Virtual Tabuleiro", "Tabuleiro Virtual"},
        {"PDJ's", "PDJs"},               {"PDM's", "PDMs"},               {"NPC's", "PDMs"},
        {"PV's", "PVs"},                 {"exixte", "existe"},            {"Pesrsonagens", "Personagens"},
        {"posível", "possível"},         {"parcialente", "parcialmente"}, {"Iniciciativas", "Iniciativas"},
        {"Escluir", "Excluir"},          {"esqueda", "esquerda"},         {"Caracteress", "Caracteres"},
        {"temporáriamente", "temporariamente"}, {"Bônua", "Bônus"},       {"Sucessono", "Sucesso no"},
        {"Digie", "Digite"},             {"seguinda", "seguida"},         {"preechidos", "preenchidos"},
        {"Preecha", "Preencha"},         {"Desja", "Deseja"},             {"Cojurada", "Conjurada"},
        {"Infelismente", "Infelizmente"}, {"Mesnsagem", "Mensagem"},      {"obveram", "obtiveram"},
        {"Cresente", "Crescente"},       {"clacular", "calcular"},        {"adiquira", "adquira"},
        {"Mecãnica", "Mecânica"},        {"influênciam", "influenciam"},  {"somamam", "somam"},
        {"femeas", "fêmeas"},            {"Aterar", "Alterar"},           {"Calsse", "Classe"},
        {"irreverssível", "irreversível"}, {"excluida", "excluída"},      {"excluidos", "excluídos"},
        {"Hístoria", "História"},        {"Hístória", "História"},        {"enstatísticas", "estatísticas"},
        {"multiplos", "múltiplos"},      {"Continar", "Continuar"},       {"ínício", "início"},
        {"nessessário", "necessário"},   {"Magicos", "Mágicos"},          {"impópria", "imprópria"},
        {"Instântânea", "Instantânea"},  {"Exerto", "Exceto"},            {"Defnir", "Definir"},
        {"Meste", "Mestre"},             {"Tunos", "Turnos"},             {"Botôes", "Botões"},
        {"Repearar", "Reparar"},         {"Analizando", "Analisando"},    {"senssíveis", "sensíveis"},
        {"informaçãos", "informações"},  {"Cristião", "Cristão"},         {"Cardecista", "Kardecista"},
        {"Interpreda", "Interpreta"},    {"Fulga", "Fuga"},               {"Arduido", "Aturdido"},
        {"Ambente", "Ambiente"},         {"Debugação", "Depuração"},      {"Levissima", "Levíssima"},
        {"Báse", "Base"},                {"Éxpulsão", "Expulsão"},        {"Atques", "Ataques"},
        {"Alquimica", "Alquímica"},      {"Aparencia", "Aparência"},      {"caido", "caído"},
        {"Items", "Itens"},              {"Diciplinas", "Disciplinas"},   {"Empurraveis", "Empurráveis"},
        {"Concusão", "Concussão"},       {"Atque", "Ataque"},             {"Estatus", "Status"},
        {"Arremeço", "Arremesso"},       {"Setagem", "Definição"},        {"Falhas Criticas", "Falhas Críticas"},
        {"limíte", "limite"},            {"Debuf", "Penalidade"},         {"Linl", "Link"},
        {"périodo", "período"},          {"apaque", "apague"},            {"Boquel", "Broquel"},
        {"expessa", "espessa"},          {"dara direito", "dará direito"}, {"Timers", "Temporizadores"},
        {"Default", "Padrão"},           {"Falha aos", "Falha ao"},
        {"Progerssão", "Progressão"},    {"Inesistênte", "Inexistente"},  {"cisrcunstâncias", "circunstâncias"},
        {"à Todos", "a Todos"},
        {"Terreste", "Terrestre"},       {"Templos estimado", "Tempos estimados"},
        {"Meio Aquatico", "Meio Aquático"}, {"Marcha Forcada", "Marcha Forçada"},
        {"Ciatura", "Criatura"},         {"Divesas", "Diversas"},         {"citério", "critério"},
        {"sarvar", "salvar"},
        {"Votarar", "Votar"},            {"Opções escolhida", "Opções escolhidas"},
        {"Encerrada Seção", "Encerrada Sessão"}, {"Enquete ja", "Enquete já"},
        {"valor e maior", "valor é maior"}, {"Apenas 1 Dias", "Apenas 1 Dia"}, {"Termino", "Término"},
        {"Próoprio", "Próprio"},          {"par ao", "para o"},           {"De Um nome", "Dê um Nome"},
        {"Defina a Pelo", "Defina Pelo"}, {"concinuar", "continuar"},     {"para traz", "para trás"},
        {"expólio", "espólio"},           {"Personagem do personagem", "Personagem"},
        {"Atqaque", "Ataque"},            {"Tabala", "Tabela"},           {"Não e pode", "Não pode"},
        {"ativa-lo", "ativá-lo"},         {"Bônus Magico", "Bônus Mágico"}, {"Restriçôes", "Restrições"},
        {"CCS", "CSS"},
    };
    return l;
}

// Texts kept on purpose: the code or stored data match them by their letters (a roll kind
// the other copies send by name, a ledger row, a report kind the server stores, the
// attack text a parser reads back). Each is the whole literal where it stands.
const QStringList &TextosMantidos()
{
    // Compared with the characters as they stand between the quotes in a source file, so the line
    // break is written here as a backslash and an r, and the final space counts. Only a literal
    // equal to an entry is spared: "Caracteristicas" alone passes, "Quantidade de Caracteristicas"
    // is still reported. The check of the built forms does not use this list.
    static const QStringList l = {
        "Calculos do Acerto:\\rBônus Base de Ataque: ", "Calculos do Dano:", "Melhoria em Item Adiquirido",
        "Caracteristicas",
    };
    return l;
}

// The misspellings `texto` holds, each as "wrong -> right".
QStringList ErrosEm(const QString &texto)
{
    // One entry per matching row, in table order, however often the word occurs; an empty list
    // means the text passed.
    QStringList achados;
    for (const auto &[errado, certo] : TextosErrados()) {
        // Shared by all calls and keyed by the wrong text, so each pattern is compiled once and
        // not again for every text of every form. It has no lock, so calls must come from one
        // thread.
        static QHash<QString, QRegularExpression> cache;
        auto it = cache.find(errado);
        if (it == cache.end()) {
            // Whole words only: "Recursos" holds no "Recusos", "Caracteristicas" no "Caracteristica".
            const QString padrao = QStringLiteral("(?<!\\p{L})") + QRegularExpression::escape(errado)
                                   + QStringLiteral("(?!\\p{L})");
            // insert returns the new entry's iterator, so a first use and a later one go on to the
            // match below in the same way.
            it = cache.insert(errado, QRegularExpression(padrao, QRegularExpression::UseUnicodePropertiesOption));
        }
        if (it->match(texto).hasMatch())
            achados << errado + QStringLiteral(" -> ") + certo;
    }
    return achados;
}

// Reduces rich text to what the reader sees. A word split by markup, such as "duvi<b>das</b>",
// comes out whole as "duvidas" and can be matched, while tag names and attributes are left out of
// the check. Text that does not look like markup is returned unchanged.
QString Simples(const QString &t)
{
    return Qt::mightBeRichText(t) ? QTextDocumentFragment::fromHtml(t).toPlainText() : t;
}

// Every text of `raiz` and its children a user can read, each with where it stands.
QList<QPair<QString, QString>> TextosVisiveis(QWidget *raiz)
{
    QList<QPair<QString, QString>> r;
    // findChildren goes down through all levels but leaves out the form itself, so the form is put
    // in first. Hidden widgets are included, which brings in pages and panels nobody has opened.
    QList<QWidget *> todos{raiz};
    todos += raiz->findChildren<QWidget *>();
    for (QWidget *w : todos) {
        // A widget without an object name leaves the part after the slash empty; the class name
        // then helps to find it.
        const QString onde = raiz->objectName() + QLatin1Char('/') + w->objectName() + QLatin1Char(' ')
                             + QLatin1String(w->metaObject()->className());
        // Blank texts are dropped here, so callers can pass any property without testing it, and
        // the count of texts in the form test covers only those with content.
        const auto poe = [&](const QString &t) {
            if (!t.trimmed().isEmpty())
                r.append({onde, Simples(t)});
        };
        // A title is drawn only on a window; on an embedded widget it would be text nobody reads.
        if (w->isWindow())
            poe(w->windowTitle());
        poe(w->toolTip());
        poe(w->statusTip());
        // An action with no tip of its own returns its text without the mnemonic mark, so a word
        // that an ampersand splits in the caption can still be caught through the tip.
        for (QAction *a : w->actions()) {
            poe(a->text());
            poe(a->toolTip());
        }
        if (auto *l = qobject_cast<QLabel *>(w))
            poe(l->text());
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            poe(b->text());
        if (auto *g = qobject_cast<QGroupBox *>(w))
            poe(g->title());
        // For the three kinds of edit field only the prompt is taken, not the content.
        if (auto *e = qobject_cast<QLineEdit *>(w))
            poe(e->placeholderText());
        if (auto *e = qobject_cast<QTextEdit *>(w))
            poe(e->placeholderText());
        if (auto *e = qobject_cast<QPlainTextEdit *>(w))
            poe(e->placeholderText());
        // The entries live in the combo's model, not in child widgets, so they have to be read one
        // by one; the closed combo would show just the current one.
        if (auto *c = qobject_cast<QComboBox *>(w)) {
            poe(c->placeholderText());
            for (int i = 0; i < c->count(); ++i)
                poe(c->itemText(i));
        }
        // A tab widget keeps its captions in a tab bar, which is one of its children, so this
        // branch covers tab widgets as well as bars used alone.
        if (auto *t = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < t->count(); ++i) {
                poe(t->tabText(i));
                poe(t->tabToolTip(i));
            }
        // Lists, tables and trees all derive from this class. A view may have no model yet, hence
        // the second condition. Table headers are item views on the same model, so a grid's cells
        // can be collected more than once under different places. At most 60 rows are read, and
        // only at the top level of a tree.
        if (auto *v = qobject_cast<QAbstractItemView *>(w); v && v->model()) {
            const QAbstractItemModel *m = v->model();
            for (int c = 0; c < m->columnCount(); ++c)
                poe(m->headerData(c, Qt::Horizontal).toString());
            // The caption row some grids keep as their first row, and what the form put in.
            for (int l = 0; l < std::min(m->rowCount(), 60); ++l)
                for (int c = 0; c < m->columnCount(); ++c)
                    poe(m->index(l, c).data().toString());
        }
    }
    return r;
}

// Gives each test a program started afresh on an empty session, and owns the forms the test builds
// on top of it.
class TextosTelasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The session is emptied before the start-up, so the forms are not built on values an
        // earlier test left there.
        Sessao() = TSessao{};
        Programa::Ligar();
        Programa::Criar(QString());
    }
    void TearDown() override
    {
        // The test's own forms go first, while the program's forms they may refer to still exist.
        // The reverse order could leave them with dangling pointers during destruction.
        formas.clear();
        Programa::Destruir();
        Sessao() = TSessao{};
    }
    // Owning pointers: a widget stays at its address when the vector grows, so plain pointers
    // taken from it hold until TearDown.
    std::vector<std::unique_ptr<QWidget>> formas;
};

// Mistakes are gathered over all the forms and reported together, so one run gives the whole list.
// The test itself shows no form; wording set only at that point is left to the scan of the sources
// below.
TEST_F(TextosTelasTest, NoFormShowsAKnownMisspellingOrEnglishWord)
{
    // The forms the start-up keeps, then every form an opener creates, each as its opener
    // builds it.
    QList<QWidget *> telas{FrmLogin, FrmInter, Mensagem, FrmRolagens};
    // The list is kept by hand: a new form is checked only once it is added here. The
    // std::function type turns the lambdas' different form pointers into QWidget pointers, so they
    // fit in one array.
    const std::function<QWidget *()> fabricas[] = {
        [] { return new TFrmCampanha; },  [] { return new TFrmConvites; }, [] { return new TFrmXP_PO; },
        [] { return new TFrmAvalia; },    [] { return new TFrmEnviar; },   [] { return new TFrmMonstros; },
        [] { return new TFrmCarDef; },    [] { return new TFrmINI; },      [] { return new TFrmAcoes; },
        [] { return new TFrmCD(QStringLiteral("Perícia")); },             [] { return new TFrmBonus; },
        [] { return new TFrmDano; },      [] { return new TFrmTeste; },    [] { return new TFrmReport; },
        [] { return new TFrmDescricao; }, [] { return new TFrmItens; },    [] { return new TFrmCamPer; },
        [] { return new TFrmPersona; },   [] { return new TFrmFichas; },   [] { return new TFrmNiveis; },
        [] { return new TFrmSobre; },     [] { return new TFrmXP_SEC; },
        [] { return new TFrmAgenda; },
    };
    for (const auto &f : fabricas) {
        formas.emplace_back(f());
        telas << formas.back().get();
    }

    QStringList erros;
    int textos = 0;
    for (QWidget *t : telas) {
        // Stops the test if the start-up left one of its forms null, before its children are
        // walked.
        ASSERT_TRUE(t);
        for (const auto &[onde, texto] : TextosVisiveis(t)) {
            ++textos;
            for (const QString &e : ErrosEm(texto))
                erros << onde + QStringLiteral(": \"") + texto.left(80) + QStringLiteral("\": ") + e;
        }
    }
    // Without this floor, a walk that reached nothing would find no mistakes and pass.
    EXPECT_GT(textos, 1000) << "the forms' texts were not reached";
    // The same wording can come from one widget twice, for instance as an action's text and as its
    // tip.
    erros.removeDuplicates();
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

// Reads the sources line by line and judges each literal alone, so an entry of several words, such
// as "Falhas Criticas", is found only when it stands within one literal.
TEST_F(TextosTelasTest, NoMessageOrCaptionInTheSourcesHoldsOne)
{
    // Group 1 is the text between the quotes. A backslash takes the next character with it, so an
    // escaped quote does not end the literal.
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    // One of these words anywhere in a line excludes the whole line, with any other literal on it.
    static const QRegularExpression rastro(QStringLiteral("\\b(Trace|Rastro\\w*|ProcAtual|AppendError)\\b"));
    QStringList erros;
    int arquivos = 0;
    // Only src is searched, which keeps the table of wrong words in this test out of its own scan.
    QDirIterator it(QStringLiteral(TAVRO_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        ++arquivos;
        // The table holds accented words, so the bytes must be decoded as UTF-8 for them to match.
        const QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        for (int n = 0; n < linhas.size(); ++n) {
            // Comments, file names and the developers' traces are no user's reading.
            const QString linha = linhas[n].trimmed();
            // Only a line that begins with a comment is skipped; quoted text in a comment after
            // code is still checked.
            if (linha.startsWith(QLatin1String("//")) || linha.startsWith(QLatin1String("#include"))
                || linha.contains(rastro))
                continue;
            for (auto m = literal.globalMatch(linhas[n]); m.hasNext();) {
                const QString texto = m.next().captured(1);
                if (TextosMantidos().contains(texto))
                    continue;
                // sizeof counts the closing null of the directory string, which stands in for the
                // slash after it: with "/a/b" it is 5, and "/a/b/src/x.cpp" is reported as
                // "src/x.cpp". Lines are counted from zero, hence the n + 1.
                for (const QString &e : ErrosEm(texto))
                    erros << QStringLiteral("%1:%2: %3").arg(f.fileName().mid(sizeof(TAVRO_SOURCE_DIR))).arg(n + 1).arg(e);
            }
        }
    }
    // A wrong path would give no files and no mistakes; this makes that case fail.
    EXPECT_GT(arquivos, 100);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
}

// Pictures of the forms as first shown, to look at (not a test):
//   TAVRO_CAPTURA=<folder> tavro_app_tests --gtest_also_run_disabled_tests --gtest_filter=*Captura*
TEST_F(TextosTelasTest, DISABLED_Captura)
{
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURA");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURA not set";
    // Saving a picture does not create its folder, so it is made first, with any missing parents.
    QDir().mkpath(pasta);
    // Every server call gets an empty string, so the pictures need no server; the fake stays set
    // until the end of the test.
    Uteis::SetServerCallFake([](const QString &, const QJsonArray &) -> QJsonValue { return QString(); });
    // Only the value 1 chooses theme 1. An unset or non-numeric variable reads as 0 and gives
    // theme 2. It is set before the forms are built.
    Sessao().vTema = qEnvironmentVariableIntValue("TAVRO_TEMA") == 1 ? 1 : 2;
    const std::function<QWidget *()> fabricas[] = {
        [] { return new TFrmCampanha; }, [] { return new TFrmConvites; }, [] { return new TFrmINI; },
        [] { return new TFrmFichas; },   [] { return new TFrmItens; },    [] { return new TFrmDescricao; },
        [] { return new TFrmCarDef; },   [] { return new TFrmAvalia; },
    };
    for (const auto &f : fabricas) {
        formas.emplace_back(f());
        QWidget *w = formas.back().get();
        w->resize(1366, 740);
        // Without a server a form shows what it built before its first read failed.
        try {
            w->show();
            // Handling one event can post others, so several passes are made. They do not wait, so
            // a timer with a longer delay may not have fired when the picture is taken.
            for (int i = 0; i < 20; ++i)
                QApplication::processEvents();
        } catch (const std::exception &) {
        }
        // The form is already in the vector, so numbering starts at 1; the number keeps files
        // apart if two forms share an object name.
        EXPECT_TRUE(w->grab().save(QStringLiteral("%1/%2-%3.png").arg(pasta).arg(formas.size()).arg(w->objectName())));
        w->hide();
    }
    // The sheet's strip, narrow and wide, without its wait panel.
    for (int largura : {568, 1366}) {
        formas.emplace_back(new TFrmFichas);
        auto *f = static_cast<TFrmFichas *>(formas.back().get());
        f->resize(largura, 740);
        try {
            f->show();
        } catch (const std::exception &) {
        }
        // Done after show, so that a panel shown while the form opens does not cover the picture.
        f->PAguarde->hide();
        f->BtnRedzClick();
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(QStringLiteral("%1/ficha-%2.png").arg(pasta).arg(largura)));
        f->hide();
    }
    Uteis::SetServerCallFake(nullptr);
}

// Uses no fixture, since the matching needs neither the program nor a session.
TEST(TextosErradosTest, MatchWholeWordsOnly)
{
    EXPECT_EQ(ErrosEm(QStringLiteral("e não tenha duvidas!")), QStringList{"duvidas -> dúvidas"});
    EXPECT_TRUE(ErrosEm(QStringLiteral("Melhorar Recursos e Economia")).isEmpty());
    // Exactly one result: the row for the singular must stay silent, because an "s" follows the
    // word.
    EXPECT_EQ(ErrosEm(QStringLiteral("Quantidade de Caracteristicas")),
              QStringList{"Caracteristicas -> Características"});
    EXPECT_EQ(ErrosEm(QStringLiteral("Máximo de PDJ's")), QStringList{"PDJ's -> PDJs"});
    // Corrected words must not trip the rows they came from, nor near ones: "Mestre" is not
    // "Meste".
    EXPECT_TRUE(ErrosEm(QStringLiteral("Características e Defeitos, Mestre, Atualizar")).isEmpty());
}

}
