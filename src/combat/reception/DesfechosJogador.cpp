/*
 * Applies a test's result to the player's side: spells, pending actions, allies' initiative, the
 * taint count and resisted checks. Each Executa routine first checks that the test is one it
 * handles and otherwise does nothing, so they can be tried on the same result. Plain functions
 * such as Resistido and ProximoAliado decide, and the routines carry the decision out through the
 * program-wide callbacks of VizinhosDesfechoJogador, some of which may be unset. Two pieces of
 * state outlast a call: TstResult, which is set before casting resumes, and ContAli, which
 * remembers how far the allies' turn has gone.
 */
#include "DesfechosJogador.h"

#include "Comando.h"
#include "EstadoRolagem.h"
#include "Listas.h"
#include "Numeros.h"
#include "Tags.h"
#include "TesteRecebido.h"
#include "Trace.h"

namespace Recepcao {

namespace {

QString SDesfechosJogador(const char *t) { return QString::fromUtf8(t); }


// Shared gate of both ally rules: an initiative roll asked from the character sheet form. The
// callers then tell the rules apart by opcoesIniciativa, 2 or 3.
bool Iniciativa(const TSituacaoDesfecho &s)
{
    return s.aguardando == QLatin1String("Iniciativa")
        && Uteis::ListContains(QStringLiteral("FrmFichas"), s.callingFormName, true, false, false);
}

}

TVizinhosDesfechoJogador &VizinhosDesfechoJogador()
{
    static TVizinhosDesfechoJogador v;
    return v;
}

// A cursor that must survive between closings of the form, since each closing hands out at most
// one ally.
int &ContAli()
{
    static int c = 0;
    return c;
}

// Only "Ficha" gets the prefixed character key, for instance "PDJ_12" for id 12; "Forma", allies
// and creatures use tpini as it is.
QString DonoTestado(const TSituacaoDesfecho &s)
{
    return s.orgRET == QLatin1String("Ficha") ? SDesfechosJogador("PDJ_") + s.idPer.trimmed() : s.tpini;
}

// The id is parsed and printed again, so " 007 " addresses character "7". Empty, non-numeric, zero
// or negative values go to the master as id "0".
TDestino DestinoResistido(const QString &callDano)
{
    // The attacker answers for his own record: the dispatcher checked that <RET> is his.
    const QString ret = Canal::TComando::Ler(callDano).Tag(SDesfechosJogador("RET")).trimmed();
    bool ok = false;
    const qint64 id = ret.toLongLong(&ok);
    if (ok && id > 0)
        return {SDesfechosJogador("PDJ"), QString::number(id)};
    return {SDesfechosJogador("MST"), SDesfechosJogador("0")};
}

// For "Agarrar" lost by Ana, the message says "Ana Perdeu o Teste Resistido de Agarrar", condicao
// is 149 and alerta tells her she is grappled. A win fills just the destination and message,
// leaving condicao at 0, which ExecutaResistido takes as nothing more to do.
std::optional<TDesfechoResistido> Resistido(const QString &aguardando, bool sucesso, const QString &perNome,
                                            const QString &callDano)
{
    struct TTipo {
        const char *nome;
        int condicao;
        const char *fim;
    };
    static const TTipo tipos[] = {
        {"Agarrar", Condicao::Agarrado, " perdeu no teste resistido e está agarrado!"},
        {"Atropelar", Condicao::Caido, " perdeu no teste resistido e está caído!"},
        {"Encontrão", Condicao::Caido, " perdeu no teste resistido e está caído!"},
        {"Imobilizar", Condicao::Imobilizado, " perdeu no teste resistido e está imobilizado!"},
    };
    const TTipo *tipo = nullptr;
    for (const TTipo &t : tipos)
        if (aguardando == SDesfechosJogador(t.nome))
            tipo = &t;
    if (!tipo)
        return std::nullopt;
    TDesfechoResistido d;
    d.destino = DestinoResistido(callDano);
    d.mensagem = Canal::TComando({SDesfechosJogador("MSG")})
                     .AddCampo(perNome + (sucesso ? SDesfechosJogador(" Venceu") : SDesfechosJogador(" Perdeu")) + SDesfechosJogador(" o Teste Resistido de ") + aguardando)
                     .Texto();
    if (sucesso)
        return d;
    d.condicao = tipo->condicao;
    // Being pinned sets a question in place of the alert, because whether the loser is also prone
    // is still to be answered. One of the two texts is filled, never both.
    if (tipo->condicao == Condicao::Imobilizado)
        d.pergunta = perNome + SDesfechosJogador(tipo->fim) + u'\r' + SDesfechosJogador("O Atacante determinou que estará caído?");
    else
        d.alerta = perNome + SDesfechosJogador(tipo->fim);
    return d;
}

const QStringList &TiposAliado()
{
    static const QStringList t{SDesfechosJogador("Animal"),   SDesfechosJogador("Companheiro"), SDesfechosJogador("Controle"),
                               SDesfechosJogador("Familiar"), SDesfechosJogador("Invocação"),   SDesfechosJogador("Montaria")};
    return t;
}

// Follows two lookups per kind: PetFavorito gives the name of a sheet section, and that section's
// vTPINI gives the ally's key. A kind with either one blank is skipped. Keys are not compared, so
// two kinds naming the same ally give two answers.
QStringList RespostasFavoritos(int total, const QString &idPer,
                               const std::function<QString(const QString &, const QString &)> &leFicha)
{
    QStringList r;
    if (!leFicha)
        return r;
    for (const QString &tipo : TiposAliado()) {
        const QString secao = leFicha(SDesfechosJogador("PetFavorito"), tipo).trimmed();
        if (secao.isEmpty())
            continue;
        const QString chave = leFicha(secao, SDesfechosJogador("vTPINI")).trimmed();
        if (!chave.isEmpty())
            r << RespostaIniciativa(total, idPer, chave);
    }
    return r;
}

std::optional<int> ProximoAliado(const QList<TAlvoAliado> &alvos, int inicio, const QString &idPer,
                                 const QString &perNome)
{
    const QString dono = idPer.trimmed();
    // Without this check, an empty id would match targets that have no owner.
    if (dono.isEmpty())
        return std::nullopt;
    for (int i = qMax(0, inicio); i < alvos.size(); ++i) {
        const TAlvoAliado &a = alvos.at(i);
        // The character's own row can carry the same owner id, so it is told apart by name. Owner
        // ids are trimmed before comparing but names are not.
        if (a.idPer.trimmed() == dono && a.nome != perNome)
            return i;
    }
    return std::nullopt;
}

void ExecutaMagias(const TResultadoTeste &r, const TSituacaoDesfecho &s)
{
    if (!Uteis::ListContains(QStringLiteral("FrmMagias"), s.callingFormName, true, false, false))
        return;
    if (r.titulo == SDesfechosJogador("Teste de Concentração")) {
        // Set before the callback, because the resumed casting reads it.
        EstadoRolagem().teste.TstResult = r.sucesso;
        if (const auto &f = VizinhosDesfechoJogador().retomaConcentracao)
            f(r.sucesso);
        else
            Uteis::Trace(SDesfechosJogador("TFrmTeste.Magias_SemFormulario"));
        return;
    }
    if (r.titulo != QLatin1String("CD da Magia"))
        return;
    // The DC roll always "succeeds": the casting reads its total as the spell's DC.
    EstadoRolagem().teste.TstResult = true;
    if (const auto &f = VizinhosDesfechoJogador().retomaMagia)
        f(r.total);
    else
        Uteis::Trace(SDesfechosJogador("TFrmTeste.Magias_SemFormulario"));
}

void ExecutaAcoes(const TSituacaoDesfecho &s)
{
    if (!Uteis::ListContains(QStringLiteral("FrmAcoes"), s.callingFormName, true, false, false))
        return;
    if (const auto &f = VizinhosDesfechoJogador().separaEnvia)
        f();
}

// Under rule 2 the allies don't roll: each favourite is sent to the master with the character's
// total. The finalizar call follows even when there are no favourites.
void ExecutaAliados(const TResultadoTeste &r, const TSituacaoDesfecho &s)
{
    if (!Iniciativa(s) || s.opcoesIniciativa != 2)
        return;
    TVizinhosDesfechoJogador &v = VizinhosDesfechoJogador();
    // The favourite allies act on the character's initiative.
    for (const QString &resposta : RespostasFavoritos(r.total, s.idPer, v.leFicha))
        if (v.envia)
            v.envia(SDesfechosJogador("MST"), SDesfechosJogador("0"), resposta);
    if (v.finalizar)
        v.finalizar(50, SDesfechosJogador("PDJ_") + s.idPer.trimmed(), true);
}

// Acts on a failed taint test of a character sheet alone; a stored count of 3 becomes 4. The new
// count is returned even if saving failed, since the open sheet already holds it.
std::optional<int> ExecutaMacula(const TResultadoTeste &r, const TSituacaoDesfecho &s)
{
    if (r.sucesso || r.titulo != QString::fromUtf8("Teste de Mácula") || s.orgRET != QLatin1String("Ficha"))
        return std::nullopt;
    TVizinhosDesfechoJogador &v = VizinhosDesfechoJogador();
    // Both callbacks are required before anything changes, as the new count is worked out from the
    // old one.
    if (!v.leFicha || !v.escreveFicha)
        return std::nullopt;
    const int mac = Uteis::TextToInt(v.leFicha(SDesfechosJogador("Persona"), SDesfechosJogador("MAC"))) + 1;
    v.escreveFicha(SDesfechosJogador("Persona"), SDesfechosJogador("MAC"), QString::number(mac));
    if (!v.gravaFicha || !v.gravaFicha()) {
        // The count stays in the open sheet; the player is told it was not stored.
        if (v.alerta)
            v.alerta(SDesfechosJogador("Não foi possível gravar a Mácula na ficha; tente gravar a ficha novamente."));
    }
    if (v.redesenhaFicha)
        v.redesenhaFicha();
    return mac;
}

void ExecutaResistido(const TResultadoTeste &r, const TSituacaoDesfecho &s)
{
    const auto d = Resistido(s.aguardando, r.sucesso, s.perNome, s.callDano);
    if (!d)
        return;
    TVizinhosDesfechoJogador &v = VizinhosDesfechoJogador();
    // The attacker is told of wins and losses alike, so this comes before the return for a won
    // check.
    if (v.envia)
        v.envia(d->destino.tipo, d->destino.id, d->mensagem);
    if (!d->condicao)
        return;
    // Worked out once and passed along with the question, so the later answer reaches the same
    // combatant even if another test has changed the situation meanwhile.
    const QString dono = DonoTestado(s);
    if (v.condicao)
        v.condicao(dono, d->condicao);
    if (!d->alerta.isEmpty() && v.alerta)
        v.alerta(d->alerta);
    if (!d->pergunta.isEmpty() && v.pergunta)
        v.pergunta(d->pergunta, PerguntaImobilizado, dono);
}

// Adds prone to the pinned condition that ExecutaResistido has already set; a blank key is
// ignored.
void RespostaImobilizado(const QString &dono)
{
    const QString d = dono.trimmed();
    if (d.isEmpty())
        return;
    if (const auto &f = VizinhosDesfechoJogador().condicao)
        f(d, Condicao::Caido);
}

// With targets [character, ally A, someone else's ally, ally B], the first closing returns A and
// leaves the cursor at 2, the second returns B and leaves it at 4, and the third finds nobody and
// resets it to 0.
std::optional<TProximoAliado> ExecutaFechandoAliados(const TSituacaoDesfecho &s)
{
    if (!Iniciativa(s) || s.opcoesIniciativa != 3) {
        // A closing outside this rule also rewinds the cursor, so the next round starts from the
        // first target.
        ContAli() = 0;
        return std::nullopt;
    }
    TVizinhosDesfechoJogador &v = VizinhosDesfechoJogador();
    const QList<TAlvoAliado> alvos = v.alvos ? v.alvos() : QList<TAlvoAliado>{};
    while (const auto i = ProximoAliado(alvos, ContAli(), s.idPer, s.perNome)) {
        // Advanced before the lookup: an ally that can't be recovered is passed over instead of
        // being found again, which would loop forever.
        ContAli() = *i + 1;
        const QString nome = alvos.at(*i).nome;
        const auto aliado = v.recuperaAliado ? v.recuperaAliado(nome) : std::nullopt;
        if (!aliado) {
            // Listed under the character but unknown to the allies form: the next one rolls.
            Uteis::Trace(SDesfechosJogador("TFrmTeste.FormClose_AliadoAusente"));
            continue;
        }
        return TProximoAliado{nome, *aliado, Uteis::TextToInt(Uteis::GetTag(aliado->resumo, SDesfechosJogador("INI")))};
    }
    ContAli() = 0;
    return std::nullopt;
}

}
