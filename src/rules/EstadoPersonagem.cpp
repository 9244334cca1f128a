/*
 * Hands out process-wide state by reference from function-local statics, built on first use, so
 * callers all change the same objects. LimpaEstadoPersonagem resets the open character across the
 * several objects that hold it, and the tables it leaves are ready for the gatherers to append to.
 */
#include "EstadoPersonagem.h"

#include "Beneficio.h"
#include "ClassesBeneficio.h"
#include "Sessao.h"

TEstadoPersonagem &EstadoPersonagem()
{
    static TEstadoPersonagem e;
    return e;
}

TEspeciaisCriatura &EspeciaisCriatura()
{
    static TEspeciaisCriatura e;
    return e;
}

namespace Uteis {

void LimpaEstadoPersonagem()
{
    TEstadoPersonagem &e = EstadoPersonagem();
    e = TEstadoPersonagem();
    // Row 0 is taken by headings, or left empty for skills, so row n of the level table can stand
    // for character level n.
    e.niveis = {{QString(), QStringLiteral("DV"), QStringLiteral("NV"), QStringLiteral("Classe"), QStringLiteral("PV")}};
    e.pericias = {QStringList()};
    e.idiomas = {{QStringLiteral("ID"), QStringLiteral("Idioma"), QStringLiteral("Origem")}};
    e.talentos = {{QStringLiteral("ID_TAL"), QStringLiteral("Origem"), QStringLiteral("Talentos ou Habilidades"),
                   QStringLiteral("Tipo"), QStringLiteral("Edita"), QStringLiteral("ID_TB"), QStringLiteral("DV"),
                   QString(), QString(), QString()}};

    TPersonagemRegras &p = PersonagemRegras();
    p = TPersonagemRegras();
    // Must follow the reset above, which would discard it; the full grid lets movement cells be
    // addressed by row and column without growing the table first.
    p.movimento = Tabela(LinhaMovimento::Linhas, QStringList(LinhaMovimento::Colunas));
    // The misspelt heading is the one the sheet views have always shown.
    p.niveisClasse = {{QStringLiteral("ID"), QStringLiteral("NV"), QStringLiteral("NV CONJ."),
                       QStringLiteral("CIRCULO"), QStringLiteral("AD"), QStringLiteral("CALSSE"),
                       QStringLiteral("Penalidade"), QStringLiteral("DV"), QStringLiteral("MOD_MAG_CD")}};

    // The sheet and the tracker stay plugged in; everything of the character goes.
    TEstadoBeneficios &b = EstadoBeneficios();
    TEstadoBeneficios novo;
    novo.ficha = b.ficha;
    novo.grade = b.grade;
    b = novo;

    ActivatableBenefits().clear();
    LimpaBeneficiosPersonagem();
}

QList<QStringList> &EscolhasPendentes()
{
    return Sessao().vPendentes;
}

QString DonoPersonagem()
{
    return QStringLiteral("PDJ_") + Sessao().vID_PER;
}

QString &DonoAtuante()
{
    static QString d = QStringLiteral("Ficha");
    return d;
}

FuncaoBeneficio &GanchoBeneficio()
{
    // Callers may replace the function or empty it, so it has to be tested before each call.
    static FuncaoBeneficio f = &Beneficio_;
    return f;
}

}
