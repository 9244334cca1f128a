/*
 * Connects the sending of a roll to the live session. A caller takes a snapshot from
 * EntradaDaSessao, adds what its roll needs and passes it to Envia, which runs EnviaCallBack with
 * a TSaidaSessao as outlet and then has DevolveEstado copy the in/out fields back. The outlet
 * turns each request into a server call, a store write or a callback of VizinhosEnvio. Session,
 * roll state, benefits and callbacks are program-wide objects, so both the snapshot and the
 * write-back act on shared data.
 */
#include "SaidaEnvio.h"

#include "Alvos.h"
#include "Beneficios.h"
#include "Campanha.h"
#include "Conexao.h"
#include "Consulta.h"
#include "EstadoPersonagem.h"
#include "EstadoRolagem.h"
#include "FontesTipo.h"
#include "Listas.h"
#include "RepeteMagia.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Trace.h"
#include "VizinhosRolagem.h"

namespace Envio {

namespace {

template <typename F, typename... A>
auto chamar(const F &f, A &&...a) -> decltype(f(std::forward<A>(a)...))
{
    using R = decltype(f(std::forward<A>(a)...));
    // Invoking an unset std::function throws, so an unwired neighbour yields a value-initialised
    // result instead: an empty string, false, or nothing for a void callback.
    if (!f)
        return R();
    return f(std::forward<A>(a)...);
}

// The dice message interface comes first; without one the text goes to AppendError, so a notice is
// not dropped while the form is absent.
void aviso(const QString &texto)
{
    if (IPerguntasRolagem *p = VizinhosRolagem().perguntas)
        p->Alerta(texto);
    else
        Uteis::AppendError(texto);
}

}

TVizinhosEnvio &VizinhosEnvio()
{
    // Built on the first call, so a piece may wire its callbacks at any time, start-up included;
    // the returned reference is the one shared instance.
    static TVizinhosEnvio v;
    return v;
}

bool TSaidaSessao::Enviar(const TEndereco &para, const QString &texto)
{
    // An exception stops here and becomes an alert plus false, so the caller can carry on with its
    // next step.
    try {
        Uteis::SendCallBack(QStringLiteral("E"), para.dest, Sessao().vID_CMP, para.id, texto);
        return true;
    } catch (const std::exception &ex) {
        Alerta(QStringLiteral("O resultado não foi enviado: ") + MotivoErro(ex));
        return false;
    }
}

// Without its own callback a success text takes the same route as an alert.
void TSaidaSessao::Ok(const QString &texto)
{
    if (VizinhosEnvio().ok)
        VizinhosEnvio().ok(texto);
    else
        aviso(texto);
}

// Three outlets in order: the wired callback, the Erro of the dice interface (which falls to
// Alerta unless overridden), then AppendError.
void TSaidaSessao::Erro(const QString &texto)
{
    if (VizinhosEnvio().erro)
        VizinhosEnvio().erro(texto);
    else if (IPerguntasRolagem *p = VizinhosRolagem().perguntas)
        p->Erro(texto);
    else
        Uteis::AppendError(texto);
}

void TSaidaSessao::Alerta(const QString &texto) { aviso(texto); }

// Without a message interface the question is dropped, and no answer under numero will follow.
void TSaidaSessao::Pergunta(const QString &texto, const QString &b1, const QString &b2, const QString &b3, int numero)
{
    if (IPerguntasRolagem *p = VizinhosRolagem().perguntas)
        p->Pergunta(texto, b1, b2, b3, numero);
}

void TSaidaSessao::Debug(const QString &texto) { Uteis::TestDebugText() += texto; }

void TSaidaSessao::Trace(const QString &texto) { Uteis::Trace(texto); }

void TSaidaSessao::AbreDano(const Registro::TRegistro &registro)
{
    if (VizinhosEnvio().abreDano)
        VizinhosEnvio().abreDano(registro);
    else
        aviso(QStringLiteral("O formulário de dano não está disponível: o ataque em %1 não foi aberto.")
                  .arg(registro.alvo));
}

void TSaidaSessao::PreparaAcao() { chamar(VizinhosEnvio().preparaAcao); }

void TSaidaSessao::PedidosIniciativa() { chamar(VizinhosEnvio().pedidosIniciativa); }

// The qualifier is needed: the bare name would find this member and call itself. The same holds
// for Trace above.
void TSaidaSessao::RepeteMagia(int indice) { Uteis::RepeteMagia(indice); }

void TSaidaSessao::GravaResposta(const QString &valor)
{
    Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("G"), QStringLiteral("Pergunta"),
                     QStringLiteral("Resposta"), valor);
}

bool TSaidaSessao::GravaPVPersonagem(qint64 idPer, int pv)
{
    try {
        Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("personagem"), QString::number(idPer),
                          QStringLiteral("PV"), QStringList{QString::number(pv)});
        return true;
    } catch (const std::exception &ex) {
        Erro(QStringLiteral("Os PV não foram gravados: ") + MotivoErro(ex));
        return false;
    }
}

// An empty optional means no such item or a failed query; 0 means the item exists but its PV is
// blank or not a number.
std::optional<int> TSaidaSessao::PVItem(qint64 idItem)
{
    try {
        const QString linha = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("itens"),
                                                QStringLiteral("ID, PV"), QStringLiteral("ID = %1").arg(idItem),
                                                QStringLiteral("1"));
        // ID is selected beside PV for this test: PV alone could not tell a missing row from a row
        // with an empty column.
        if (Uteis::GetTag(linha, QStringLiteral("ID")).isEmpty())
            return std::nullopt;
        return Registro::Inteiro(Uteis::GetTag(linha, QStringLiteral("PV")).trimmed()).value_or(0);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

bool TSaidaSessao::GravaPVItem(qint64 idItem, int pv)
{
    try {
        Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("itens"), QString::number(idItem),
                          QStringLiteral("PV"), QStringList{QString::number(pv)});
        return true;
    } catch (const std::exception &ex) {
        Erro(QStringLiteral("O PV da arma não foi gravado: ") + MotivoErro(ex));
        return false;
    }
}

// Takes the value at index 7 of the attack row; an unwired list gives an empty string.
QString TSaidaSessao::ItemDoAtaque(int linha)
{
    return ListasTipo().linhaAtaque ? ListasTipo().linhaAtaque(linha).value(7) : QString();
}

void TSaidaSessao::MostraPV(const QString &campo, const QString &texto)
{
    // The sheet's field also feeds the stored current points, whether or not a form shows it:
    // "23/40" sets PV_ATU to 23, and text without a leading number before the slash sets 0.
    if (campo == QLatin1String("Ficha")) {
        const QStringList p = texto.split(QLatin1Char('/'));
        EstadoBeneficios().pv.PV_ATU = p.value(0).toInt();
    }
    if (VizinhosEnvio().mostraPV) {
        // The earlier value is put back rather than false, so a call made while the guard is
        // already up does not lower it for the outer one.
        const bool antes = Sessao().vPVOcupado;
        Sessao().vPVOcupado = true;
        VizinhosEnvio().mostraPV(campo, texto);
        Sessao().vPVOcupado = antes;
    }
}

// Writes only where the ally's section already holds a PV; an empty section name or an empty key
// ends the call without a message.
void TSaidaSessao::GravaPVAliado(const QString &texto)
{
    const QString secao = chamar(VizinhosEnvio().secaoAliado);
    if (secao.isEmpty()
        || Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), secao, QStringLiteral("PV")).isEmpty())
        return;
    // The store in memory changes first because GravaFicha then saves the sheet; when saving fails
    // the new value stays in memory and the user is told.
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), secao, QStringLiteral("PV"), texto);
    if (!Uteis::GravaFicha(Sessao().vID_PER))
        Erro(QStringLiteral("Os PV do aliado não foram gravados na ficha."));
}

bool TSaidaSessao::CuraCriatura(const QString &nome, int cura)
{
    IGradeIniciativa *g = EstadoBeneficios().grade;
    return g && CuraNaGrade(*g, nome, cura);
}

// Copies the current state field by field. Values from unwired callbacks arrive empty or false.
TEntradaEnvio EntradaDaSessao()
{
    const TSessao &s = Sessao();
    const TEstadoRolagem &r = EstadoRolagem();
    const TVizinhosEnvio &v = VizinhosEnvio();
    TEntradaEnvio e;
    e.idCmp = s.vID_CMP;
    e.idPer = s.vID_PER;
    e.mestre = s.vMestre;
    e.pdj = s.vPDJ;
    e.debug = s.vTrace;
    e.perguntaPontos = chamar(v.perguntaPontos);
    e.perNome = EstadoPersonagem().PerNome;
    e.orgPDJ = s.OrgPDJ;
    e.tpIni = s.vTPINI;
    e.callingFormName = s.CallingFormName;
    e.aguardando = s.vAguardando;
    e.rAuto = r.rAuto;
    e.ataqueEspecial = r.vATQ_AE;
    e.callDano = s.vCallDano;
    e.categoria = r.rAcao;
    e.uRola = r.uRola;
    e.talentos = EstadoPersonagem().PerAllTal;
    e.talentosAliado = chamar(v.talentosAliado);
    e.nomeAliado = chamar(v.nomeAliado);
    e.qrArma = r.arma.QrArma;
    e.anexos.elemento = s.vElE;
    e.anexos.extra = r.arma.DnExtra;
    e.lista = vAlvos();
    e.quebraItens = Campanha().vItensQuebram;
    e.npc = !s.vPDJ;
    const TPontosVida &pv = EstadoBeneficios().pv;
    e.pvAtual = pv.PV_ATU;
    e.pvMaximo = pv.PV_MAX;
    // Each arg fills the lowest marker still open, so the calls must keep the order of %1 to %5.
    e.pvDetalhe = QStringLiteral(" PV_TMP=%1 PV_DD=%2 PV_BF=%3 PV_CON=%4 PV_DN=%5")
                      .arg(pv.PV_TMP)
                      .arg(pv.PV_DD)
                      .arg(pv.PV_BF)
                      .arg(pv.PV_CON)
                      .arg(pv.PV_DN);
    e.pvForma = chamar(v.pvForma);
    e.pvAliado = chamar(v.pvAliado);
    e.metaAtivos = s.MetaAtivos;
    e.metaPreparada = chamar(v.metaPreparada);
    e.rodada = s.vRodada;
    e.beneficios = s.vBENEFICIOS;
    e.fracasso = s.vFRACASSO;
    // The repeat flag is read from the repetition list, not from the roll state's own copy.
    e.repetindo = ListaRepeticao().repetindo;
    e.qrMagia = ListaRepeticao().magiaAtual;
    // The master's attacker: the tracker's selected row, by name or by key as it lists.
    const TRastreadorRolagem &t = VizinhosRolagem().rastreador;
    if (t.celula) {
        const IGradeIniciativa *g = EstadoBeneficios().grade;
        const bool porNomes = g && g->ListarPorNomes();
        // A grid that lists by key, or no grid at all, gives the key cell. One that lists by name
        // gives the name, and only if the roll came from FrmINI; otherwise the field keeps its
        // default.
        if (!porNomes)
            e.atacanteMestre = t.celula(ColunaGrade::Desconhecido);
        else if (Uteis::ListContains(QStringLiteral("FrmINI"), s.CallingFormName, true, true, true))
            e.atacanteMestre = t.celula(ColunaGrade::Nome);
    }
    return e;
}

// Only these fields travel back; hit points, feats and the rest of the entry are input, and
// changing them in e has no effect on the session.
void DevolveEstado(const TEntradaEnvio &e)
{
    TSessao &s = Sessao();
    TEstadoRolagem &r = EstadoRolagem();
    s.vAguardando = e.aguardando;
    s.vTPINI = e.tpIni;
    s.MetaAtivos = e.metaAtivos;
    r.rAuto = e.rAuto;
    r.vATQ_AE = e.ataqueEspecial;
    r.rAcao = e.categoria;
    r.uRola = e.uRola;
    // The repeat flag lives in two places, and both are set so they agree for the next snapshot.
    r.repeteMagia = e.repetindo;
    ListaRepeticao().repetindo = e.repetindo;
    if (VizinhosEnvio().gravaMetaPreparada)
        VizinhosEnvio().gravaMetaPreparada(e.metaPreparada);
}

void Envia(TEntradaEnvio &e)
{
    TSaidaSessao saida;
    TAdiamento adiar;
    if (VizinhosEnvio().adiarPontos)
        adiar = VizinhosEnvio().adiarPontos;
    // EnviaCallBack works on e itself, so the write-back has to come after it to pick up what the
    // delivery changed.
    EnviaCallBack(e, saida, ListaRepeticao().entradas, adiar);
    DevolveEstado(e);
}

}
