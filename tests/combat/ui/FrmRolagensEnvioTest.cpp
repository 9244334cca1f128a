// The dice form's roll button wired to the sending: an attack rolled on the real form
// lands in the target's queue on a real server with this copy's return address, and the
// answers of the spell repeat question keep or take back the repetition.
#include "World.h"
#include "PrintQt.h"

#include "Alvos.h"
#include "Campanha.h"
#include "Comando.h"
#include "Dice.h"
#include "EnviaResultado.h"
#include "EstadoPersonagem.h"
#include "EstadoRolagem.h"
#include "FormRolagensMundo.h"
#include "FrmModulo.h"
#include "FrmRolagens.h"
#include "MontaBase.h"
#include "PassosRolar.h"
#include "RepeteMagia.h"
#include "Respostas.h"
#include "SaidaEnvio.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"
#include "VizinhosRolagem.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

namespace {

// Presses the roll button with scripted dice and reads the outcome from the server's
// campanha.callback table, so the whole path from form fields to stored command is covered. Each
// roll test fills the form and the shared roll state first, then sets dados, then calls
// BtnSortClick, because the press reads what is there at that moment. The repeat question test
// skips the button and runs the registered answer steps directly. The base fixture supplies the
// form, the server and the two characters p1 and p2.
class FrmRolagensEnvio : public test::FormRolagensJogador<FrmRolagensEnvio> {
public:
    static inline const std::string kSettings;

protected:
    void SetUp() override
    {
        FormRolagensJogador::SetUp();
        // Assigned after the base SetUp, so nothing done there can overwrite the value the rolls
        // will see.
        Campanha().vSecessoFalahas = QStringLiteral("Normal");
    }
};

TEST_F(FrmRolagensEnvio, AnAttackRolledOnTheFormReachesTheTargetsQueueOnly)
{
    // Builds a row of full width with four columns filled; the others stay as null strings, so
    // indexing by a ColAlvo constant is valid on the whole row.
    auto linha = [](const QString &n, const QString &id, const QString &pos) {
        QStringList l(ColAlvo::Colunas);
        l[ColAlvo::NOME] = n;
        l[ColAlvo::TIPO] = QStringLiteral("PDJ");
        l[ColAlvo::ID_PER] = id;
        l[ColAlvo::POS] = pos;
        return l;
    };
    vAlvos() = {linha(QStringLiteral("Aria"), p1, QStringLiteral("1")), linha(QStringLiteral("Bran"), p2, QStringLiteral("2"))};
    // An empty std::function is false here: without a wired sending step the queue checks below
    // would say nothing about the form.
    ASSERT_TRUE(PassosRolar().enviaCallBack);
    f->LayRola->show();
    f->LbTipo->setText(QStringLiteral("Arma:"));
    f->CmbRola->addItem(QStringLiteral("001_Espada"));
    f->CmbRola->setCurrentIndex(0);
    f->LayBase->hide();
    f->LayAlvos->show();
    // The grid gets its size before the cells, since QTableWidget does not store an item set
    // outside its current rows and columns.
    f->GridPlays->setRowCount(1);
    f->GridPlays->setColumnCount(6);
    const QStringList celulas{Rolagem::Marca, QStringLiteral("Bran"), QStringLiteral("PDJ"), p2, QString(), QString()};
    for (int c = 0; c < 6; ++c)
        f->GridPlays->setItem(0, c, new QTableWidgetItem(celulas[c]));
    EstadoRolagem().UltimoAlvo = QStringLiteral("Bran");
    f->Dados[1].qd->setText(QStringLiteral("1"));
    f->Dados[1].sd->setText(QStringLiteral("5"));
    f->Dados[4].qd->setText(QStringLiteral("1"));
    EstadoRolagem().arma.sMARGEM = QStringLiteral("20");
    EstadoRolagem().arma.sDECISIVO = QStringLiteral("2");
    // The attack is 12 + 5 = 17. With a margin of 20 the 12 is no threat, and the 4 is left for
    // the damage die.
    dados = {12, 4};
    f->BtnSortClick();
    // One row in the whole table, together with the recipient check below, proves that Aria, the
    // other listed target, was sent nothing.
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.callback"), "1")
        << avisos.textos.join('\n').toStdString();
    EXPECT_EQ(world->server.scalar("SELECT ID_DEST FROM campanha.callback"), p2.toStdString());
    const Registro::TRegistro r =
        Registro::Ler(QString::fromStdString(world->server.scalar("SELECT COMANDO FROM campanha.callback")));
    EXPECT_EQ(r.forma, Registro::TForma::Ataque);
    EXPECT_EQ(r.alvo, "Bran");
    EXPECT_EQ(r.atacante, "Aria");
    EXPECT_EQ(r.retorno, p1);
    // The grid row carries no position; the 2 is the one given to Bran in vAlvos.
    EXPECT_EQ(r.posicao, "2");
    EXPECT_EQ(r.ataque, 17);
}

TEST_F(FrmRolagensEnvio, TheRepeatQuestionsNoTakesTheRepetitionBack)
{
    ListaRepeticao().entradas = QList<TRepeticaoMagia>(3);
    Envio::PerguntaRepete().duas = true;
    // Passo hands back a pointer that the assertion below tests before it is dereferenced. Answer
    // 3 is the no and answer 1 the yes.
    const auto *nao = Respostas().Passo(Envio::PerguntaRepeteNumero, 3);
    const auto *sim = Respostas().Passo(Envio::PerguntaRepeteNumero, 1);
    ASSERT_TRUE(nao && sim);
    // Starts at a value other than 0, because an unset property also reads as 0 through toInt and
    // would hide a yes step that did nothing.
    f->BtnSort->setProperty("Tag", 3);
    (*sim)(TContextoResposta{});
    EXPECT_EQ(f->BtnSort->property("Tag").toInt(), 0);
    EXPECT_EQ(ListaRepeticao().entradas.size(), 3);
    (*nao)(TContextoResposta{});
    // The yes left all three entries in place, so the drop from 3 to 1 belongs to the no alone.
    EXPECT_EQ(ListaRepeticao().entradas.size(), 1);
    EXPECT_EQ(Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("L"), QStringLiteral("Pergunta"),
                               QStringLiteral("Resposta")),
              QStringLiteral("Não"));
}

}

// A test the master asked for, rolled on the sheet's dice form, answers him with the total
// once; a test nobody asked for sends no answer.
TEST_F(FrmRolagensEnvio, ARequestedSheetTestAnswersTheMasterWithItsTotal)
{
    DadosUi::LigarTeste();
    EstadoRolagem().rAcao = 4;
    f->CmbRola->addItem(QStringLiteral("Teste de Ouvir"));
    f->CmbRola->setCurrentIndex(0);
    f->LayRola->show();
    f->LayAlvos->hide();
    f->LayBase->hide();
    f->Dados[1].qd->setText(QStringLiteral("1"));
    f->Dados[1].sd->setText(QStringLiteral("3"));
    const auto respostas = [] {
        return world->server.scalar("SELECT count(*) FROM campanha.callback WHERE COMANDO LIKE '%RSP%'");
    };
    // The awaited name has to be the text chosen in CmbRola: the same words come back in the
    // answer's TST tag.
    Sessao().vAguardando = QStringLiteral("Teste de Ouvir");
    dados = {11};
    f->BtnSortClick();
    ASSERT_EQ(respostas(), "1") << avisos.textos.join('\n').toStdString();
    const Canal::TComando c = Canal::TComando::Ler(QString::fromStdString(
        world->server.scalar("SELECT COMANDO FROM campanha.callback WHERE COMANDO LIKE '%RSP%'")));
    EXPECT_EQ(c.Palavras(), (QStringList{"MST", "RSP"}));
    // The total is sent, not the bare die: 11 + 3 = 14.
    EXPECT_EQ(c.Tag("D20"), "14");
    EXPECT_EQ(c.Tag("PER"), p1);
    EXPECT_EQ(c.Tag("TST"), "Teste de Ouvir");
    EXPECT_EQ(world->server.scalar("SELECT DEST FROM campanha.callback WHERE COMANDO LIKE '%RSP%'"), "MST");
    EXPECT_TRUE(Sessao().vAguardando.isEmpty());

    // The same roll again with nothing awaited, as the first answer emptied vAguardando. The count
    // must stay at 1; a 2 would mean the request was not used up.
    dados = {11};
    f->BtnSortClick();
    EXPECT_EQ(respostas(), "1");
}
