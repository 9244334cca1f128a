/*
 * Answers the roll set-up's questions by reading live program state on each call; the class keeps
 * no data of its own. Character values come from the rules and sheet singletons, creature values
 * and attack lists from the hooks in ListasTipo(), tracker cells from VizinhosRolagem(), and item,
 * shield and campaign rows from database selects. Hooks are tested before they are called, and an
 * unset one yields an empty value, except the creature hook, which falls back to the rules state.
 * Database readers check or build their condition first and return empty without a query when
 * there is none.
 */
#include "FontesTipo.h"

#include "Alvos.h"
#include "Beneficios.h"
#include "Campanha.h"
#include "Consulta.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "EstadoRolagem.h"
#include "Numeros.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Tags.h"

#include "VizinhosRolagem.h"

#include <cmath>

// The function-local static is built on first use, so a form can wire its hooks from any
// translation unit without depending on initialisation order. Callers share this one instance, and
// a hook assigned here is seen by the next read.
TListasTipo &ListasTipo()
{
    static TListasTipo l;
    return l;
}

Rolagem::TValoresPersonagem TFontesTipo::Personagem()
{
    const TPersonagemRegras &r = PersonagemRegras();
    const TEstadoPersonagem &e = EstadoPersonagem();
    Rolagem::TValoresPersonagem v;
    v.bba = r.bba;
    v.nivel = r.nivel;
    v.atributos = r.atributos;
    v.tamanho = r.tamanho;
    v.talentos = e.PerAllTal;
    v.itens = e.PerAllItm;
    v.pdm = e.naoJogador;
    v.nome = e.PerNome;
    // An alternate body, when its id is above zero, replaces the race record, so whatever the
    // set-up derives from raca follows the body currently worn.
    v.raca = r.idCorpoAlt > 0 ? r.registroCorpoAlt : r.registroRaca;
    return v;
}

Rolagem::TValoresCriatura TFontesTipo::Criatura()
{
    // The fallback depends on the hook being wired, not on what it returns: a wired hook that
    // gives an empty creature is taken as it is.
    return ListasTipo().criatura ? ListasTipo().criatura() : Rolagem::CriaturaDasRegras();
}

Rolagem::TValoresCriatura Rolagem::CriaturaDasRegras()
{
    const TCriaturaRegras &r = CriaturaRegras();
    Rolagem::TValoresCriatura v;
    // Base attack is cut toward zero, so 4.75 becomes 4. Fields not assigned here, such as
    // registro and tamanho, keep their defaults.
    v.bba = static_cast<int>(std::trunc(r.bba));
    v.dadosVida = r.dadosVida;
    v.atributos = r.atributos;
    return v;
}

QString TFontesTipo::LerFicha(const QString &secao, const QString &chave)
{
    return Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), secao, chave);
}

QList<QStringList> TFontesTipo::Especiais()
{
    const Rolagem::TOrigens o = Rolagem::Origens(Sessao().OrgPDJ, Sessao().CallingFormName);
    // Only an answer of Ficha selects the character's own special qualities. The other three
    // origins, or none of them, lead to the creature hook.
    if (o.Primeira({Rolagem::Origem::Rastreador, Rolagem::Origem::Ficha, Rolagem::Origem::Forma, Rolagem::Origem::Aliado}) == Rolagem::Origem::Ficha)
        return EstadoPersonagem().qualidadesEspeciais;
    return ListasTipo().especiaisCriatura ? ListasTipo().especiaisCriatura() : QList<QStringList>();
}

QList<QStringList> TFontesTipo::AtaquesCriatura()
{
    return ListasTipo().ataquesCriatura ? ListasTipo().ataquesCriatura() : QList<QStringList>();
}

QStringList TFontesTipo::LinhaAtaque(int linha)
{
    return ListasTipo().linhaAtaque ? ListasTipo().linhaAtaque(linha) : QStringList();
}

QString TFontesTipo::AtaquesRastreador()
{
    const TRastreadorRolagem &r = VizinhosRolagem().rastreador;
    // The order of the tests matters: calling an empty std::function throws, so existe is checked
    // before it is called, and celula is read only for a tracker that exists. The text returned
    // holds the attacks under tags such as AR1 and AR2, from which MontaBase takes one row.
    return r.existe && r.existe() && r.celula ? r.celula(13) : QString();
}

QString TFontesTipo::ArmaFornecida() { return Rolagem::ArmaFornecidaAtiva(); }

namespace Rolagem {

QString ArmaFornecidaAtiva()
{
    // Only the character who cast it rolls with it: another sheet opened since, a creature or
    // an ally never does.
    const TEstadoRolagem &e = EstadoRolagem();
    const TSessao &s = Sessao();
    // Three conditions must all hold: a weapon record is present, the roll comes from the sheet,
    // and the stored owner equals the open character's key. With character 12 open, only the owner
    // "PDJ_12" matches.
    if (e.armaFornecida.trimmed().isEmpty() || s.OrgPDJ != QLatin1String("Ficha") ||
        e.donoArmaFornecida != QStringLiteral("PDJ_") + s.vID_PER.trimmed())
        return QString();
    return e.armaFornecida;
}

}

bool TFontesTipo::RegraQuebra() { return Campanha().vItensQuebram; }

int TFontesTipo::SomaBeneficios(const QString &tipo, const QString &id, const QString &dono, const QString &modo)
{
    return Uteis::SumBenefits(tipo, id, dono, modo);
}

QString TFontesTipo::Tamanho(const QString &tamanho) { return Uteis::SizeRecord(tamanho); }

QString TFontesTipo::Item(const QString &id, bool descricao)
{
    // The id is turned into a number before it enters the condition, so text that is not a valid
    // id returns empty and runs no select.
    const auto n = Uteis::IdValido(id.trimmed());
    if (!n)
        return QString();
    // This column list decides which tags callers can find in the record; MontaBase reads MARGEM,
    // DECISIVO, DANO, TAMANHO, CATEGORIA and ID from it. A new tag lookup on an item needs its
    // column added here.
    QString campos = QStringLiteral("BASE,CATEGORIA,DANO,DUR,ID_MUN,MARGEM,MAGICO,QUEBRA,PV,SIMILAR,QTDD,TIPO,TAMANHO,DECISIVO,ID");
    if (descricao)
        campos += QStringLiteral(",DESCRICAO");
    return Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("item"), campos,
                             QStringLiteral("ID = ") + QString::number(*n), QString());
}

QString TFontesTipo::ItemCampo(const QString &id, const QString &coluna)
{
    return Uteis::ItemLookup(id, coluna, QString());
}

QString TFontesTipo::Escudo(const QString &idPer, const QString &nome)
{
    const QString condicao = Rolagem::CondicaoEscudo(idPer, nome);
    // An empty condition means the shield cannot be identified, and returning here keeps the
    // select from running without a filter.
    if (condicao.isEmpty())
        return QString();
    return Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("itens"), QStringLiteral("ID_ITEM,CUSTOM"),
                             condicao, QString());
}

QString TFontesTipo::Quebrar(const QString &idLinha)
{
    const QString condicao = Rolagem::CondicaoLinhaItem(idLinha);
    // As with the shield, no condition means no query; otherwise the caller gets the content of
    // the QUEBRAR tag, not the whole record.
    if (condicao.isEmpty())
        return QString();
    return Uteis::GetTag(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("itens"),
                                           QStringLiteral("QUEBRAR"), condicao, QString()),
                         QStringLiteral("QUEBRAR"));
}

namespace {
// Cells of the skill totals table (EstadoPersonagem().totaisPericias) as the character
// engine fills it.
namespace ColTotal {
// Indexes count from zero and are read through QStringList::value, so a row shorter than expected
// gives empty text instead of an out-of-range access.
inline constexpr int Nome = 1, Graduacoes = 3, Atributo = 4, Beneficios = 6, Sinergia = 7, SemGrad = 8;
}
}

Rolagem::TValoresTeste TFontesTipo::Teste()
{
    const TEstadoPersonagem &e = EstadoPersonagem();
    Rolagem::TValoresTeste t;
    t.fort = e.baseFort;
    t.ref = e.baseRef;
    t.von = e.baseVon;
    t.conjurador1 = e.nivelArcano;
    t.conjurador2 = e.nivelDivino;
    t.iniciativa = QString::number(e.iniciativa);
    // Each optional hook fills its field only when wired; otherwise the field keeps the default
    // from TValoresTeste.
    if (ListasTipo().bonusHabilidade)
        t.bonusHabilidade = ListasTipo().bonusHabilidade();
    for (const QStringList &l : e.totaisPericias) {
        const QString nome = l.value(ColTotal::Nome).trimmed();
        // Rows without a skill name are dropped, so positions in t.pericias need not match row
        // numbers in the totals table.
        if (nome.isEmpty())
            continue;
        t.pericias.append(Rolagem::TPericiaFicha{nome, l.value(ColTotal::Graduacoes).trimmed(),
                           Uteis::TextToInt(l.value(ColTotal::Beneficios)),
                           Uteis::TextToInt(l.value(ColTotal::Sinergia)), l.value(ColTotal::Atributo),
                           Uteis::TextToInt(l.value(ColTotal::SemGrad))});
    }
    if (ListasTipo().resumoCriatura)
        t.resumoCriatura = ListasTipo().resumoCriatura();
    if (ListasTipo().periciasCriatura)
        t.periciasCriatura = ListasTipo().periciasCriatura();
    return t;
}

QString TFontesTipo::CelulaRastreador(int coluna)
{
    const TRastreadorRolagem &r = VizinhosRolagem().rastreador;
    // Same guard order as AtaquesRastreador: a closed or unwired tracker reads as an empty cell.
    return r.existe && r.existe() && r.celula ? r.celula(coluna) : QString();
}

QString TFontesTipo::AtivosRastreador()
{
    return ListasTipo().ativosCombatente ? ListasTipo().ativosCombatente() : QString();
}

int TFontesTipo::IdPericia(const QString &busca)
{
    return Uteis::LookupID(QStringLiteral("dados"), QStringLiteral("pericias"), QStringLiteral("BUSCA"), busca);
}

bool TFontesTipo::TemAlvos() { return !vAlvos().isEmpty(); }

QList<QStringList> TFontesTipo::PersonagensCampanha()
{
    QList<QStringList> linhas;
    const auto cmp = Uteis::IdValido(Sessao().vID_CMP.trimmed());
    // Without a valid campaign id the list is empty and the database is not queried.
    if (!cmp)
        return linhas;
    Uteis::RecordReader rr(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"),
                                             QStringLiteral("ID,TP,NOME"),
                                             QStringLiteral("TP = 'PDJ' and ID_CMP = ") + QString::number(*cmp),
                                             QString()));
    while (rr.next())
        linhas.append({rr.value(u"ID"), rr.value(u"TP"), rr.value(u"NOME")});
    return linhas;
}

TAcoesTipo &AcoesTipo()
{
    static TAcoesTipo a;
    return a;
}

// Returns a reference to the pointer itself, so an owner installs its steps by assigning to the
// call's result. Nothing here deletes the object; it must outlive its registration or be reset to
// null.
Rolagem::IPassosTipo *&PassosTipo()
{
    static Rolagem::IPassosTipo *p = nullptr;
    return p;
}

void Rolagem::DesequipaEscudo()
{
    // Does nothing while the actions service is unwired. Action 208 is the one MontaBase looks up
    // as AÇA_208 in the active list before it shows the shield notice.
    if (AcoesTipo().SetaAcao)
        AcoesTipo().SetaAcao(QStringLiteral("PDJ_") + Sessao().vID_PER, QStringLiteral("A"), QStringLiteral("208"));
}
