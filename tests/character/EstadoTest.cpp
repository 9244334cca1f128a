// The open character's state: one reset for everything of it, and the values read
// straight from the sheet.
#include "ClassesBeneficio.h"
#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "Ficha.h"
#include "Personagem.h"
#include "Sessao.h"
#include "Stores.h"

#include <gtest/gtest.h>

namespace {

// Every value of the state set to something of character A, so that a value the reset
// forgets shows in the comparison below.
void MarcaTudo()
{
    TEstadoPersonagem &e = EstadoPersonagem();
    e.registroModelo = "A-registroModelo";
    e.registroModelo2 = "A-registroModelo2";
    e.registroPersonagem = "A-registroPersonagem";
    e.niveis = {{"A-niveis"}};
    e.pericias = {{"A-pericias"}};
    e.idiomas = {{"A-idiomas"}};
    e.idiomasEscolha = "A-idiomasEscolha";
    e.talentos = {{"A-talentos"}};
    e.PerAllTal = "A-PerAllTal";
    e.PerAllItm = "A-PerAllItm";
    e.itens = {{"A-itens"}};
    e.totaisPericias = {{"A-totaisPericias"}};
    e.habilidadesMagicas = {{"A-habilidadesMagicas"}};
    e.qualidadesEspeciais = {{"A-qualidadesEspeciais"}};
    e.modificadoresElemento = {{"A-modificadoresElemento"}};
    e.alvos = {{"A-alvos"}};
    // Booleans are flipped rather than set to a constant, because they do not all rest on the same
    // value: sinergiaPendente, for one, is expected to be true after a reset.
    e.grupo = !e.grupo;
    e.PerNome = "A-PerNome";
    e.naoJogador = !e.naoJogador;
    e.dominios = "A-dominios";
    e.divindade = "A-divindade";
    e.organizacoes = "A-organizacoes";
    e.tendenciaLei = "A-tendenciaLei";
    e.tendenciaMoral = "A-tendenciaMoral";
    // 7001 is far from what sheet A gives these fields (PFE=3, LID=2), so a value left behind by
    // the reset can be told apart from one that was read from a sheet.
    e.PFE = 7001;
    e.PDA = 7001;
    e.MAC = 7001;
    e.DEP = 7001;
    e.LID = 7001;
    e.idRaca = "A-idRaca";
    e.idForma = "A-idForma";
    e.tipoForma = "A-tipoForma";
    e.idModelo = "A-idModelo";
    e.idModelo2 = "A-idModelo2";
    e.nomeRaca = "A-nomeRaca";
    e.idMonstroRaca = "A-idMonstroRaca";
    e.dadosVidaRaciais = 7001;
    e.tipoCriatura = "A-tipoCriatura";
    e.subtiposCriatura = "A-subtiposCriatura";
    e.espacoAlcance = "A-espacoAlcance";
    e.categoriaIdade = 7001;
    e.reducaoDano = "A-reducaoDano";
    e.atributosImpressos = {7, 7, 7, 7, 7, 7};
    e.nivelSimulado = 7001;
    e.ajusteNivel = 7001;
    e.nivelMaximo = 7001;
    e.simulacaoAtiva = !e.simulacaoAtiva;
    e.deslocamentoNegativo = 7001;
    e.nivelEfetivo = 7001;
    e.ultimaClasse = "A-ultimaClasse";
    // 70.5 has an exact binary form, so the comparison by == further down meets no rounding.
    e.bbaClasse = 70.5;
    e.baseFort = 70.5;
    e.baseRef = 70.5;
    e.baseVon = 70.5;
    e.proficienciaArmas = "A-proficienciaArmas";
    e.proficienciaArmaduras = "A-proficienciaArmaduras";
    e.nivelArcano = 7001;
    e.nivelDivino = 7001;
    e.nivelPsionico = 7001;
    e.nivelManobras = 7001;
    e.circuloArcano = 7001;
    e.circuloDivino = 7001;
    e.circuloPsionico = 7001;
    e.circuloManobras = 7001;
    e.nivelConjCombinado = 7001;
    e.classesManobra = "A-classesManobra";
    e.disciplinas = "A-disciplinas";
    e.pontosPoderMax = 7001;
    e.pontosPoder = 7001;
    e.atributosBase = {7, 7, 7, 7, 7, 7};
    e.idArmadura = "A-idArmadura";
    e.idEscudo = "A-idEscudo";
    e.penalidadeArmadura = 7001;
    e.penalidadeEscudo = 7001;
    e.destrezaMaxima = 7001;
    e.multiplicadorCarga = 70.5;
    e.textoCarga = "A-textoCarga";
    e.registroTamanho = "A-registroTamanho";
    e.mensagemDestreza = "A-mensagemDestreza";
    e.pesoCarregado = 70.5;
    e.penalidadeCarga = 7001;
    e.itemFuria = !e.itemFuria;
    e.bonusConhecimento = 7001;
    e.valorPoder = 7001;
    e.iniciativa = 7001;
    e.magiasConcedidas = "A-magiasConcedidas";
    e.periciasClasse = "A-periciasClasse";
    e.textoEscolher = "A-textoEscolher";
    e.regeneracao = 7001;
    e.ajusteMetamagia = 7001;
    e.metamagiasAtivas = "A-metamagiasAtivas";
    e.beneficiosAtaque = "A-beneficiosAtaque";
    e.multiplicadorDano = 70.5;
    e.comandoMagiaArma = "A-comandoMagiaArma";
    e.surpresa = !e.surpresa;
    e.dominio = !e.dominio;
    e.fichaAlterada = !e.fichaAlterada;
    e.recarregarNiveis = !e.recarregarNiveis;
    e.recarregarIdentidade = !e.recarregarIdentidade;
    e.recarregarMagias = !e.recarregarMagias;
    e.sinergiaPendente = !e.sinergiaPendente;
    e.sufixoNivel = "A-sufixoNivel";

    // The rules record is a separate shared object, reached by reference like the state above.
    // Marking it here is what makes the test cover its clearing as well.
    TPersonagemRegras &r = PersonagemRegras();
    r.tamanho = 7;
    r.registroRaca = "A-raca";
    r.registroCorpoAlt = "A-forma";
    r.idCorpoAlt = 70;
    r.carga = "Pesada";
    r.deslocamentoReduzido = true;
    // One row with one cell, while a cleared table has its full grid. A leftover would therefore
    // differ in shape as well as in content.
    r.movimento = {{"A-9"}};
    r.nivel = 17;
    r.dadosVida = 17;
    r.bba = 12;
    r.atributos = {7, 7, 7, 7, 7, 7};
    r.modificadores = {7, 7, 7, 7, 7, 7};
    r.niveisClasse = {{"A-classe"}};

    TEstadoBeneficios &b = EstadoBeneficios();
    b.origensAtivas = "A-origens";
    b.nomesOrigens = "A-nomes";
    b.detalheBonus = "A-detalhe";
    b.conTemporaria = 7;
    b.classeArmadura = "Pesada";
    b.pv = {7, 7, 7, 7, 7, 7, 7};
    // This list lives outside the three state objects, which is why the snapshot carries it in a
    // member of its own.
    Uteis::ActivatableBenefits() = {{"A-acao"}};
}

// A copy by value of the shared state these tests watch, so two moments can be compared after the
// originals have changed. State kept in a further place must be added both here and in foto(), or
// a leak in it goes unseen.
struct Foto {
    TEstadoPersonagem e;
    TPersonagemRegras r;
    TEstadoBeneficios b;
    QVector<QStringList> ativaveis;
    QString idPer, ficha;
    // The defaulted comparison covers each member, so a field added to one of the state structs
    // joins the check by itself, as long as that struct's own == includes it.
    bool operator==(const Foto &) const = default;
};

// The braces fill Foto in the order its members are declared. The last two are both QString, so
// swapping them would still compile.
Foto foto()
{
    return {EstadoPersonagem(), PersonagemRegras(), EstadoBeneficios(), Uteis::ActivatableBenefits(),
            Sessao().vID_PER, Uteis::Store(Uteis::Doc::Ficha).doc.text()};
}

// Opens a character without any window. The clearing comes first so that it cannot wipe the new
// values, and the id and sheet text go in before LeFicha, which takes no argument and has to find
// them in place. The id must be numeric text, since toLongLong turns anything else into 0.
void abre(const QString &id, const QString &ficha)
{
    Uteis::LimpaPer();
    Sessao().vID_PER = id;
    Uteis::Store(Uteis::Doc::Ficha).carrega("personagem", "FICHA", id.toLongLong(), ficha);
    Personagem::LeFicha();
}

class Estado : public ::testing::Test {
protected:
    void SetUp() override
    {
        Personagem::RegistraEstado();
        Personagem::RegistraEstado(); // once is enough, twice changes nothing
    }
    // The state is shared by the whole process, so it is cleared here to keep a test's character
    // from reaching the next one.
    void TearDown() override { Uteis::LimpaPer(); }
};

// The values are picked to be told apart: level 9 against simulated level 8, templates 5 and 6,
// and two alignment codes that do not give the cleared "Neutro".
const QString kFichaA = "[Persona]\r\nTamanho=6\r\nTendencia1=0\r\nTendencia2=2\r\nPFE=3\r\nLID=2\r\n"
                        "Dominios=4,9\r\nDivindade=Pelor\r\n\r\n[Raça]\r\nID_RAC=12\r\nID_MON=40\r\n\r\n"
                        "[Forma]\r\nID_FRM=33\r\nTIPO=Desejo\r\n\r\n[Modelo]\r\nID_MOD=5\r\nID_MOD2=6\r\n\r\n"
                        "[Niveis]\r\nNível=9\r\nSimulado=8\r\nTemSimulado=True\r\nAjuste=2\r\nMaximo=9\r\n\r\n"
                        "[Grupo]\r\nPV_TMP=5\r\nPV_DN=4\r\n\r\n";

}

// Opens B, then A, then B again, and demands that both openings of B leave the same state.
// Anything of A that outlives the clearing breaks the equality.
TEST_F(Estado, NothingOfTheFormerCharacterSurvivesTheNextOpening)
{
    // What a fresh program holds after opening B (a sheet that says almost nothing).
    const QString fichaB = "[Persona]\r\nNome=Bran\r\n\r\n";
    abre("8", fichaB);
    const Foto esperado = foto();

    abre("7", kFichaA);
    MarcaTudo();
    // Guards the test itself: if opening and marking A changed nothing, the equalities below would
    // hold without proving anything. ASSERT stops the test at that point.
    ASSERT_NE(foto(), esperado);
    abre("8", fichaB);
    const Foto depois = foto();
    // The three parts are compared one by one first, so that a failure tells which of them kept
    // something. The comparison of the whole then adds the activatable benefits, the id and the
    // sheet text.
    EXPECT_EQ(depois.e, esperado.e);
    EXPECT_EQ(depois.r, esperado.r);
    EXPECT_EQ(depois.b, esperado.b);
    EXPECT_EQ(depois, esperado);

    // The documented defaults of a cleared character.
    const TEstadoPersonagem &e = EstadoPersonagem();
    // Fixed values are needed besides the comparison, because two openings of B that were wrong in
    // the same way would still be equal.
    EXPECT_EQ(e.tendenciaLei, "Neutro");
    EXPECT_EQ(e.tendenciaMoral, "Neutro");
    EXPECT_EQ(e.categoriaIdade, -1);
    EXPECT_TRUE(e.idRaca.isEmpty() && e.idForma.isEmpty() && e.idModelo.isEmpty() && e.idModelo2.isEmpty());
    EXPECT_TRUE(e.registroModelo.isEmpty() && PersonagemRegras().registroRaca.isEmpty());
    EXPECT_EQ(PersonagemRegras().carga, "Leve");
    EXPECT_TRUE(e.sinergiaPendente);
    // Cleared does not mean empty here: the movement table keeps its full grid, so row 6 exists
    // even for a character without movement data.
    EXPECT_EQ(PersonagemRegras().movimento.size(), LinhaMovimento::Linhas);
    EXPECT_EQ(PersonagemRegras().movimento[6].size(), LinhaMovimento::Colunas);
    // A character without feats has a list of size 1, not 0, because row 0 holds the column
    // titles.
    EXPECT_EQ(e.talentos.size(), 1) << "the titles row";
    EXPECT_EQ(e.talentos[0][ColTalento::Id], "ID_TAL");
}

TEST_F(Estado, SheetValuesReachTheState)
{
    abre("7", kFichaA);
    const TEstadoPersonagem &e = EstadoPersonagem();
    // The sheet stores alignment as codes and the state holds words: Tendencia1=0 becomes "Leal"
    // and Tendencia2=2 becomes "Mau".
    EXPECT_EQ(e.tendenciaLei, "Leal");
    EXPECT_EQ(e.tendenciaMoral, "Mau");
    EXPECT_EQ(PersonagemRegras().tamanho, 6);
    EXPECT_EQ(e.PFE, 3);
    EXPECT_EQ(e.LID, 2);
    EXPECT_EQ(e.dominios, "4,9");
    EXPECT_EQ(e.idRaca, "12");
    EXPECT_EQ(e.idForma, "33");
    // The form's id is kept twice, as the text "33" in the state and as the number 33 in the rules
    // record, and the two have to agree.
    EXPECT_EQ(PersonagemRegras().idCorpoAlt, 33);
    EXPECT_EQ(e.idModelo2, "6");
    // An active simulation does not replace the real level: 9 stays in the rules record while 8 is
    // held beside it.
    EXPECT_EQ(PersonagemRegras().nivel, 9);
    EXPECT_EQ(e.nivelSimulado, 8);
    EXPECT_TRUE(e.simulacaoAtiva);
    EXPECT_EQ(EstadoBeneficios().pv.PV_TMP, 5);
    EXPECT_EQ(EstadoBeneficios().pv.PV_DN, 4);
    // The owner key is built from the session's id, here "7" with the prefix "PDJ_".
    EXPECT_EQ(Uteis::DonoPersonagem(), "PDJ_7");
}
