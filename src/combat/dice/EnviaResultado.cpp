/*
 * Delivers the result of a roll: it finds out whether each target belongs to a character or to the
 * master, builds the matching command and hands it to the output interface. EnviaCallBack wraps
 * one call in a TEntrega, whose Executa picks a branch (resisted test, special manoeuvre, spell,
 * sheet or tracker) and usually closes with fim(). The entry struct is input and state at once:
 * the branches change the waiting mark, hit points and metamagic lists in it, and a later call
 * reads them to continue a multi-step exchange. Spell repetitions go into a list owned by the
 * caller, and a program-wide question state lets NaoRepetir undo them afterwards.
 */
#include "EnviaResultado.h"

#include "Alvos.h"
#include "Beneficios.h"
#include "Listas.h"
#include "RepeteMagia.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"

#include <algorithm>

namespace Envio {

namespace {

// The one word for the master's side: address id, return address, head of the initiative answer,
// and target name when a sheet roll has no targets.
const QString kMST = QStringLiteral("MST");

bool naLista(const QString &item, const QString &lista)
{
    return Uteis::ListContains(item, lista, true, true, true);
}

// A talent counts when either the character's or the ally's list holds it, whoever of the two is
// rolling.
bool comTalento(const TEntradaEnvio &e, int id)
{
    const QString t = QString::number(id);
    return naLista(t, e.talentos) || naLista(t, e.talentosAliado);
}

// The address id is written back from the parsed number, not copied from the text. An id that
// IdValido rejects gives no address, and callers then skip or report the target.
std::optional<TEndereco> doPersonagem(const QString &id)
{
    const auto n = Uteis::IdValido(id.trimmed());
    if (!n)
        return std::nullopt;
    return TEndereco{QStringLiteral("PDJ"), QString::number(*n)};
}

// A text without a readable number counts as 0, so a missing hardness tag takes nothing off the
// damage and a missing roll loses to a positive one.
int inteiro(const QString &texto)
{
    return Registro::Inteiro(texto.trimmed()).value_or(0);
}

bool ehDaFicha(const QString &org)
{
    return org == QLatin1String("Ficha") || org == QLatin1String("Forma") || org == QLatin1String("Aliados");
}

// The kind names an attack: a list number first, or a touch attack.
bool ehAtaque(const QString &tipo)
{
    return (!tipo.isEmpty() && tipo.at(0).isDigit()) || tipo.contains(QLatin1String("Ataque de Toque"));
}

// The targets of the comma list, trimmed. A name may itself hold commas (a creature of the
// tracker is "Goblin A_Goblin, Combatente de 1º Nível_1"): pieces are joined back into the
// longest run that names a known target.
QStringList alvosDe(const QString &alvos, const TEntradaEnvio &e)
{
    // Names from both sources count as known, because some branches look targets up in the list
    // and others in the grid.
    QStringList conhecidos;
    for (const QStringList &l : e.lista)
        conhecidos << l.value(ColAlvo::NOME);
    for (const Rolagem::TLinhaAlvo &l : e.grade)
        conhecidos << l.nome;
    const QStringList partes = alvos.split(QLatin1Char(','));
    QStringList r;
    for (qsizetype i = 0; i < partes.size();) {
        qsizetype fim = i + 1;
        // Tries the longest run first. For "A,B,C" with "B,C" known, the first pass matches
        // neither "A,B,C" nor "A,B" and keeps "A"; the second finds "B,C". Pieces are joined with
        // the bare comma, so blanks inside a name survive. A single piece is taken unchecked; the
        // address lookup reports it later if it is unknown.
        for (qsizetype j = partes.size(); j > i + 1; --j)
            if (conhecidos.contains(partes.mid(i, j - i).join(QLatin1Char(',')).trimmed())) {
                fim = j;
                break;
            }
        const QString nome = partes.mid(i, fim - i).join(QLatin1Char(',')).trimmed();
        if (!nome.isEmpty())
            r << nome;
        // fim is at least i + 1, so the loop moves on even when the piece was empty.
        i = fim;
    }
    return r;
}

// The address this copy answers on: the master's side or the rolling character.
QString retornoProprio(const TEntradaEnvio &e)
{
    // A sheet without a valid character id falls through to the master's address, so the record
    // still carries a return address.
    if (ehDaFicha(e.orgPDJ) && Uteis::IdValido(e.idPer))
        return e.idPer;
    return kMST;
}

QString atacante(const TEntradaEnvio &e)
{
    if (e.orgPDJ == QLatin1String("Ficha") || e.orgPDJ == QLatin1String("Forma"))
        return e.perNome;
    if (e.orgPDJ == QLatin1String("Aliados"))
        return e.nomeAliado;
    return e.atacanteMestre;
}

// The position comes from the target list even when the address was found in the grid; for a name
// that only the grid holds it is empty.
Registro::TEnvio envioPara(const TEntradaEnvio &e, const TEndereco &para, const QString &alvo)
{
    return {para.id, alvo, atacante(e), retornoProprio(e), PosicaoLista(e.lista, alvo)};
}

void naoEncontrado(ISaidaEnvio &saida, const QString &alvo)
{
    saida.Alerta(QStringLiteral("O alvo %1 não está na lista de alvos: nada foi enviado a ele.").arg(alvo));
}

// Builds a copy with a new first word, followed by the old words and then the tags in their order.
// The source command stays as it was, so one test request can go to several recipients.
Canal::TComando comCabeca(const QString &palavra, const Canal::TComando &c)
{
    Canal::TComando r({palavra});
    for (const QString &p : c.Palavras())
        r.AddCampo(p);
    for (const auto &t : c.Tags())
        r.AddTag(t.first, t.second);
    return r;
}

// One delivery, from entry to last command. It keeps references to the entry, the output and the
// repetition list, so it must not outlive the call that created it.
class TEntrega {
public:
    TEntrega(TEntradaEnvio &e, ISaidaEnvio &s, QList<TRepeticaoMagia> &r) : e(e), saida(s), repeticoes(r) {}

    void Executa(const TAdiamento &adiar);

private:
    TEntradaEnvio &e;
    ISaidaEnvio &saida;
    QList<TRepeticaoMagia> &repeticoes;
    // Text of the last command sent, which perguntaRepete stores as the attack to reopen. It stays
    // empty when no target had an address.
    QString ultimoEnviado;
    // Metamagic 353 as the call found it (the damage sends take it out of both lists).
    bool ativos353 = false;
    bool preparada353 = false;

    // Without a callback each target gets an empty part, whose fields the code below reads as
    // missing.
    Registro::TParte parte(const QString &alvo) const { return e.parte ? e.parte(alvo) : Registro::TParte(); }
    // Commands have to leave through here: calling saida.Enviar directly would leave ultimoEnviado
    // behind and a repetition would store the wrong attack.
    void envia(const TEndereco &para, const Canal::TComando &c)
    {
        ultimoEnviado = c.Texto();
        saida.Enviar(para, ultimoEnviado);
    }

    bool especiais() const;
    void casoEspecial();
    void casoMagia();
    bool casoFicha();
    bool casoMestre();
    void cura(const QString &alvo, const std::optional<TEndereco> &para);
    void perguntaRepete();
    void fim();
    void resistido();
    void separarPerdido(const TEndereco &atacante);
};

// Executa asks this before it looks at the calling form, so a grapple rolled from a sheet goes
// through casoEspecial and not casoFicha.
bool TEntrega::especiais() const
{
    static const QStringList manobras{QStringLiteral("Agarrar"), QStringLiteral("Atropelar"),
                                      QStringLiteral("Encontrão"), QStringLiteral("Imobilizar")};
    return e.tipo == QLatin1String("Outras Rolagens") || e.tipo.left(3) == QLatin1String("AE_")
        || manobras.contains(e.ataqueEspecial);
}

void TEntrega::casoEspecial()
{
    Registro::TAnexos anexos = e.anexos;
    const QString &ae = e.ataqueEspecial;
    // Each manoeuvre has its own talent id, and the result replaces whatever the entry's
    // attachments said. The change is made on a copy; for other kinds the mark ends up false.
    anexos.aprimorado = (ae == QLatin1String("Agarrar") && comTalento(e, 173))
        || (ae == QLatin1String("Atropelar") && comTalento(e, 82))
        || (ae == QStringLiteral("Encontrão") && comTalento(e, 170))
        || (ae == QLatin1String("Imobilizar") && comTalento(e, 574));
    for (const QString &alvo : alvosDe(e.alvos, e)) {
        // Addresses come from the grid here, whereas casoFicha and casoMestre use the target list.
        // An unknown target is reported and the remaining ones are still served.
        const auto para = EnderecoGrade(e.grade, alvo);
        if (!para) {
            naoEncontrado(saida, alvo);
            continue;
        }
        const Registro::TParte p = parte(alvo);
        // The part's ID is text, so the constant is turned into text for the comparison.
        const bool atributo = p.Valor(QStringLiteral("ID")) == QString::number(Registro::IdDanoAtributo);
        envia(*para, Registro::Ataque(envioPara(e, *para, alvo), p, anexos, atributo, e.beneficios, e.fracasso,
                                      e.magia.salvamento.efeito));
    }
}

// The spell's filter picks the path per target: "Cura" goes to cura(), "Dano" sends an attack and
// uses up metamagic 353, anything else sends an effect record.
void TEntrega::casoMagia()
{
    const QString filtro = e.magia.filtro;
    for (const QString &alvo : alvosDe(e.alvos, e)) {
        const auto para = EnderecoGrade(e.grade, alvo);
        // Has to come before the address check: healing the roller or his ally needs no address,
        // and cura() tests it itself when it must send.
        if (filtro == QLatin1String("Cura")) {
            cura(alvo, para);
            continue;
        }
        if (!para) {
            naoEncontrado(saida, alvo);
            continue;
        }
        const Registro::TParte p = parte(alvo);
        if (filtro != QLatin1String("Dano")) {
            envia(*para, Registro::EfeitoMagia(envioPara(e, *para, alvo), e.magia, p));
            continue;
        }
        envia(*para, Registro::AtaqueMagia(envioPara(e, *para, alvo), e.magia, p));
        // Must precede the search below and perguntaRepete, which both use tpIni as the owner key.
        // Character 12 gives "PDJ_12".
        if (e.pdj)
            e.tpIni = QStringLiteral("PDJ_") + e.idPer;
        e.metaAtivos = Uteis::ListRemove(QStringLiteral("353"), e.metaAtivos);
        e.metaPreparada = Uteis::ListRemove(QStringLiteral("353"), e.metaPreparada);
        // Reopens at most one pending repetition per target: the first of this owner not yet
        // marked with the current round. The loop ends right after the call, so the index is not
        // used again if the list changes meanwhile.
        for (int i = 0; i < repeticoes.size(); ++i) {
            if (repeticoes[i].dono == e.tpIni && repeticoes[i].rodada != e.rodada) {
                saida.RepeteMagia(i);
                break;
            }
        }
    }
    // Asked once after all targets, not per target. A reopened attack does not ask, otherwise each
    // repetition would register further ones.
    if (!e.repetindo && filtro == QLatin1String("Dano"))
        perguntaRepete();
}

// Registers the repetition first and asks afterwards; NaoRepetir takes the entry or entries back.
// Nothing happens when the spell has no rounds and metamagic 353 was neither active nor prepared.
void TEntrega::perguntaRepete()
{
    if (e.rodadasRepete < 1 && !ativos353 && !preparada353)
        return;
    saida.GravaResposta(QStringLiteral("Não"));
    // Zero rounds get this far only through metamagic 353, and the repetition then counts as one
    // round.
    if (e.rodadasRepete == 0)
        e.rodadasRepete = 1;
    TRepeticaoMagia r;
    r.dono = e.tpIni;
    r.magia = e.qrMagia;
    r.teste = ultimoEnviado;
    r.rodadas = e.rodadasRepete;
    r.vencerRM = e.bonusRM;
    r.rodada = e.rodada;
    r.efeito = e.memoTag;
    r.tags1 = e.beneficios;
    r.tags2 = e.fracasso;
    repeticoes.append(r);
    // Doubled by metamagic 353: stored with the prepared spell, or chosen now for more than a round.
    const bool duas = preparada353 || (ativos353 && e.rodadasRepete > 1);
    // With 353 chosen now, 1 round gives one entry and 3 rounds give two; with 353 prepared there
    // are two entries whatever the rounds.
    if (duas)
        repeticoes.append(r);
    // Set before the question goes out, so that an answer handled during that call already knows
    // how many entries to remove.
    PerguntaRepete().duas = duas;
    saida.Pergunta(QStringLiteral("A Magia %1 parece repetir o dano por %2 Rodadas\rDeseja reabrir essa rolagem de "
                                  "ataque a cada rodada?")
                       .arg(e.magia.nome)
                       .arg(e.rodadasRepete),
                   QStringLiteral("Sim"), QString(), QStringLiteral("Não"), PerguntaRepeteNumero);
}


// Four cases in order: the roller's own character, his ally, a creature the master heals under its
// own name, and any other target, which gets a cure record. The first two change the hit points
// here and report the new value to the master.
void TEntrega::cura(const QString &alvo, const std::optional<TEndereco> &para)
{
    // A negative amount becomes 0, so a cure cannot lower hit points.
    const int valor = std::max(0, inteiro(parte(alvo).Valor(QStringLiteral("CUR"))));
    const bool propria = alvo == e.perNome;
    if (propria && !e.mestre && (e.orgPDJ == QLatin1String("Ficha") || e.orgPDJ == QLatin1String("Forma"))) {
        const auto id = Uteis::IdValido(e.idPer);
        if (!id) {
            saida.Erro(QStringLiteral("Personagem inválido: a cura não foi gravada."));
            return;
        }
        // With a maximum of 0 the cap below would hold the result at 0 or at the current value,
        // and the cure would be lost without a word.
        if (e.pvMaximo <= 0) {
            saida.Erro(QStringLiteral("Os PV máximos do personagem não estão carregados: a cura não foi aplicada."));
            return;
        }
        // Caps at the maximum but does not pull down a value already above it: 20 + 8 with maximum
        // 25 gives 25, while a current 30 stays 30.
        const int novo = std::max(e.pvAtual, std::min(e.pvAtual + valor, e.pvMaximo));
        // Stored before anything else changes: on failure the entry, the display and the master
        // all keep the old value.
        if (!saida.GravaPVPersonagem(*id, novo))
            return;
        e.pvAtual = novo;
        const QString campo = QStringLiteral("%1/%2").arg(novo).arg(e.pvMaximo);
        saida.MostraPV(QStringLiteral("Ficha"), campo);
        saida.Trace(QStringLiteral("Se Curou %1 Gravou no banco e Exibuiu EdtPV PV_MAX=%2 PV_ATU=%3%4")
                        .arg(valor)
                        .arg(e.pvMaximo)
                        .arg(novo)
                        .arg(e.pvDetalhe));
        QString resposta = campo;
        if (e.orgPDJ == QLatin1String("Forma")) {
            // In another form the same amount also heals the form's own hit points, and that field
            // replaces the character's in the answer. An unreadable form field leaves the answer
            // with the character's.
            if (const auto forma = CuraCampo(e.pvForma, valor)) {
                e.pvForma = *forma;
                saida.MostraPV(QStringLiteral("Forma"), *forma);
                resposta = *forma;
            }
        }
        envia(DoMestre(), RespostaPV(QStringLiteral("PER"), e.idPer, resposta));
        return;
    }
    if (e.orgPDJ == QLatin1String("Aliados") && !e.nomeAliado.isEmpty() && alvo == e.nomeAliado) {
        const auto campo = CuraCampo(e.pvAliado, valor);
        if (!campo) {
            saida.Erro(QStringLiteral("Os PV do aliado não puderam ser lidos: a cura não foi aplicada."));
            return;
        }
        e.pvAliado = *campo;
        saida.MostraPV(QStringLiteral("Aliados"), *campo);
        saida.GravaPVAliado(*campo);
        // An ally is identified by tpIni under "ALI", a character by its id under "PER".
        envia(DoMestre(), RespostaPV(QStringLiteral("ALI"), e.tpIni, *campo));
        return;
    }
    // The master's creature is healed through the tracker, and no command is sent.
    if (propria && e.mestre) {
        if (!saida.CuraCriatura(alvo, valor))
            saida.Alerta(QStringLiteral("%1 não está no rastreador: a cura não foi aplicada.").arg(alvo));
        return;
    }
    if (!para) {
        naoEncontrado(saida, alvo);
        return;
    }
    envia(*para, Registro::Cura(envioPara(e, *para, alvo), e.magia, parte(alvo)));
}

// A roll from a sheet: the initiative answer, test answers and attacks. False when the
// call ends here.
bool TEntrega::casoFicha()
{
    // Answers a pending initiative request. The waiting mark is cleared on the spot because
    // returning false skips fim(). An initiative roll nobody asked for runs on and matches no
    // branch below, so nothing is sent for it.
    if (e.tipo == QLatin1String("Iniciativa") && e.aguardando == QLatin1String("Iniciativa")) {
        envia(DoMestre(), RespostaIniciativa(e.d20, e.idPer,
                                             e.orgPDJ == QLatin1String("Aliados") ? e.tpIni : QString()));
        e.aguardando.clear();
        return false;
    }
    Registro::TAnexos anexos = e.anexos;
    const bool corpo = Uteis::GetTag(e.qrArma, QStringLiteral("BASE")) == QLatin1String("CC");
    // An attack made as a counter carries the improved mark, and resistido() on the other side
    // grants no further counter against a record so marked. This keeps a disarm from bouncing back
    // and forth.
    const bool revide = e.aguardando == QLatin1String("Revide");
    if (e.ataqueEspecial == QLatin1String("Desarme"))
        anexos.aprimorado = comTalento(e, 153) || revide || !corpo;
    else if (e.ataqueEspecial == QLatin1String("Separar"))
        anexos.aprimorado = comTalento(e, 373) || revide || !corpo;

    QStringList alvos = alvosDe(e.alvos, e);
    // Without targets the roll goes to the master alone. His address is taken directly, since
    // looking the word up among the target names could fail.
    const bool soMestre = alvos.isEmpty();
    if (soMestre)
        alvos << kMST;
    for (const QString &alvo : alvos) {
        const auto para = soMestre ? std::optional<TEndereco>(DoMestre()) : EnderecoLista(e.lista, alvo);
        if (!para) {
            naoEncontrado(saida, alvo);
            continue;
        }
        // Tested before the attack case: a kind that contains "Teste" is answered as a test even
        // if it starts with a digit.
        if (e.tipo.contains(QLatin1String("Teste")))
            envia(*para, RespostaTeste(para->Cabeca(), e.d20, e.idPer, alvo, e.tipo));
        else if (ehAtaque(e.tipo))
            envia(*para, Registro::Ataque(envioPara(e, *para, alvo), parte(alvo), anexos));
        // Anything else has no head a dispatcher reads: nothing goes.
    }
    return true;
}

// The master's rolls from the tracker. False when the call ends here.
bool TEntrega::casoMestre()
{
    // The waiting mark is set around the requests and removed right after them; fim() is not
    // reached on this path.
    if (e.tipo == QLatin1String("Iniciativa")) {
        e.aguardando = QStringLiteral("Iniciativa");
        saida.PedidosIniciativa();
        e.aguardando.clear();
        return false;
    }
    const bool teste = e.tipo.contains(QLatin1String("Teste de"));
    if (teste)
        e.aguardando = QStringLiteral("Teste");
    const QStringList alvos = alvosDe(e.alvos, e);
    // Without targets a test request goes to the marked character and ally rows of the grid, each
    // under the id in its row. Rows without a valid id are passed over, and an attack without
    // targets sends nothing.
    if (alvos.isEmpty()) {
        if (!teste || e.pedidoTeste.Vazio())
            return true;
        for (const Rolagem::TLinhaAlvo &l : e.grade) {
            if (!l.marcada() || (l.tipo != QLatin1String("PDJ") && l.tipo != QLatin1String("ALI")))
                continue;
            if (const auto para = doPersonagem(l.idPer))
                envia(*para, comCabeca(para->id, e.pedidoTeste));
        }
        return true;
    }
    for (const QString &alvo : alvos) {
        const auto para = EnderecoLista(e.lista, alvo);
        if (!para) {
            naoEncontrado(saida, alvo);
            continue;
        }
        if (ehAtaque(e.tipo)) {
            const Canal::TComando registro = Registro::Ataque(envioPara(e, *para, alvo), parte(alvo), e.anexos);
            // A target on the master's own side needs no command: the record is read back and
            // opened as damage here, provided the kind starts with a list number. ehAtaque is
            // false for an empty kind, so at(0) is in range.
            if (!para->Mestre())
                envia(*para, registro);
            else if (e.tipo.at(0).isDigit())
                saida.AbreDano(Registro::Ler(registro));
        } else if (teste && !para->Mestre() && !e.pedidoTeste.Vazio()) {
            // The request's first word is replaced by the recipient's id. Targets on the master's
            // side get no request.
            envia(*para, comCabeca(para->id, e.pedidoTeste));
        }
    }
    return true;
}

// Closes a normal delivery and prepares the next step of a resisted one. The branches that return
// early in Executa leave the entry as they set it.
void TEntrega::fim()
{
    const bool resistido = e.aguardando == QLatin1String("Desarme") || e.aguardando == QLatin1String("Separar");
    const bool agarrar = e.aguardando == QLatin1String("Agarrar") || e.aguardando == QLatin1String("Imobilizar");
    // Disarm and sunder take two rolls. After the opportunity attack the mode changes to "Ataque"
    // while the waiting mark stays, so the next delivery meets the condition in Executa that leads
    // to resistido().
    if (resistido && e.rAuto == QLatin1String("AtaqueOP")) {
        e.rAuto = QStringLiteral("Ataque");
        e.categoria = 0;
        e.uRola = 0;
        saida.PreparaAcao();
    } else if (!(agarrar && e.rAuto == QLatin1String("AtaqueOP"))) {
        // Grappling and pinning keep their waiting mark as long as the mode is an opportunity
        // attack; other marks, "Teste" and "Revide" among them, end here.
        e.aguardando.clear();
    }
    // Reset after the spell branch has read it, so that the next new damage spell can ask about
    // repetition again.
    e.repetindo = false;
    saida.Trace(QStringLiteral("FrmRolagens.EnviaCallBack_End"));
}

// The defender's half of disarm and sunder: compares his roll with the attacker's one in callDano,
// tells both sides the outcome, and either ends the exchange, sets up a counter or damages the
// weapon.
void TEntrega::resistido()
{
    const Registro::TRegistro atq = Registro::Ler(QStringView(e.callDano));
    // The outcome goes back where the attacker's record says it came from.
    TEndereco atacante = DoMestre();
    // The master is the default; a return address that cannot be read leaves it in place.
    if (atq.temRetorno) {
        if (const auto r = EnderecoRetorno(atq.retorno))
            atacante = *r;
    }
    const bool desarme = e.aguardando == QLatin1String("Desarme");
    // The attacker's roll is the record's main attack value when that field is the manoeuvre's
    // own, DSA or SEP; otherwise it is read from the tag of that name.
    const int rolagemAtacante = atq.campoAtaque == QLatin1String(desarme ? "DSA" : "SEP")
        ? atq.ataque
        : inteiro(atq.comando.Tag(desarme ? QStringLiteral("DSA") : QStringLiteral("SEP")));
    const Registro::TParte defesa = parte(QString());
    // The defender's roll comes from the part without a target: the AC field first, and the
    // manoeuvre's own field only when AC is empty.
    QString ac = defesa.Valor(QStringLiteral("AC"));
    if (ac.isEmpty())
        ac = defesa.Valor(desarme ? QStringLiteral("DSA") : QStringLiteral("SEP"));
    const int rolagemDefensor = inteiro(ac);

    // The defender must roll higher: 16 against 15 wins, 15 against 15 loses.
    if (rolagemDefensor > rolagemAtacante) {
        envia(atacante, Mensagem(e.perNome + QStringLiteral(" VENCEU o Teste Resistido de ") + e.aguardando));
        if (!desarme) {
            saida.Ok(QStringLiteral("Você VENCEU o teste Resistido de Separa!"));
            e.aguardando.clear();
            return;
        }
        if (atq.aprimorado) {
            saida.Ok(QStringLiteral("Você VENCEU o teste Resistido de Desarme!\rMas NÂO tem o direito a realizar um "
                                    "testes de Desarme contra o Atacante.\rJá que o mesmo possui o Talento Desarme "
                                    "Aprimorado"));
            e.aguardando.clear();
            return;
        }
        saida.Ok(QStringLiteral("Você VENCEU o teste Resistido de Desarme!\rAgora tem o direito a realizar um testes "
                                "de Desarme contra o Atacante.\rQue não terá direito a um Ataque de Oportunidade nem "
                                "novo revide"));
        // Prepares the counter. "Revide" no longer matches the resisted test in Executa, so the
        // next roll goes out as an ordinary attack, and casoFicha gives it the improved mark.
        e.aguardando = QStringLiteral("Revide");
        e.ataqueEspecial = QStringLiteral("Desarme");
        e.categoria = 0;
        e.uRola = 0;
        saida.PreparaAcao();
        return;
    }
    if (desarme) {
        envia(atacante, Mensagem(e.perNome + QStringLiteral(" PERDEU o Teste Resistido de ") + e.aguardando));
        saida.Erro(QStringLiteral("Você PERDEU o teste Resistido de Desarme!\rSua Arma estará caída ou capturada pelo "
                                  "atacante caso ele estivesse desarmado ou tenho o talento apropriado!"));
        e.aguardando.clear();
        return;
    }
    separarPerdido(atacante);
    e.aguardando.clear();
}

// Applies a lost sunder test to the weapon. The hit points are stored only when item breakage is
// on and the roller is a character's sheet or form; in the other cases the two sides just get
// messages.
void TEntrega::separarPerdido(const TEndereco &atacante)
{
    const Registro::TRegistro atq = Registro::Ler(QStringView(e.callDano));
    // Hardness comes off first and may leave a negative number, which each path below raises to
    // its own minimum: 12 damage against hardness 5 leaves 7.
    int dano = atq.dano - inteiro(Uteis::GetTag(e.qrArma, QStringLiteral("DUR")));
    const int pvArma = inteiro(Uteis::GetTag(e.qrArma, QStringLiteral("PV")));
    const QString arma = e.tipo.mid(3);
    const QString perdeu = QStringLiteral("Você PERDEU o teste Resistido de Separa!A arma %1 sofreu %2 pontos de dano "
                                          "já considerando a dureza");
    const QString semControle = QStringLiteral("O Aplicativo NÃO está controlando o PV atual dos Itens!");

    // No current value is kept here, so each blow is measured against the weapon's full PV: 7
    // damage on 10 PV reports 3 left, 10 damage reports it broken. Damage fully absorbed counts as
    // 0.
    if (!e.quebraItens || e.npc) {
        dano = std::max(0, dano);
        if (dano < pvArma)
            envia(atacante, Mensagem(e.perNome + QStringLiteral(" Perdeu o Teste Resistido de Separar e a sua arma se "
                                                                 "levou %1 pontos de dano já considerando a dureza, "
                                                                 "restando %2 PVs, Porém o Aplicativo NÂO está está "
                                                                 "controlando o PV atual dos Itens!")
                                                      .arg(dano)
                                                      .arg(pvArma - dano)));
        else
            envia(atacante, Mensagem(e.perNome + QStringLiteral(" Perdeu o Teste Resistido de Separar e a sua arma se "
                                                                 "quebrou")));
        if (dano >= pvArma)
            saida.Erro(perdeu.arg(arma).arg(dano) + QStringLiteral(", e se quebrou!"));
        else if (dano > 0)
            saida.Erro(perdeu.arg(arma).arg(dano) + QStringLiteral("!\rO PV máximo do item é %1\r").arg(pvArma)
                       + semControle);
        return;
    }

    // Where breakage is on, a lost test costs at least 1 point: 4 damage against hardness 10 gives
    // -6 and ends as 1.
    dano = std::max(1, dano);
    if (e.orgPDJ == QLatin1String("Ficha") || e.orgPDJ == QLatin1String("Forma")) {
        // The attack list row is the kind's leading number.
        int n = 0;
        while (n < e.tipo.size() && e.tipo.at(n).isDigit())
            ++n;
        // A kind without a leading number has no row, hence no item. That and an unreadable
        // current value end in the same message, with nothing stored and nothing sent to the
        // attacker.
        const auto id = n ? Uteis::IdValido(saida.ItemDoAtaque(e.tipo.left(n).toInt())) : std::nullopt;
        const std::optional<int> atual = id ? saida.PVItem(*id) : std::nullopt;
        if (!atual) {
            saida.Erro(perdeu.arg(arma).arg(dano)
                       + QStringLiteral("!\rO PV atual da arma não pôde ser lido: nada foi gravado."));
            return;
        }
        // Never drops below 0; exactly 0 is what counts as broken.
        const int resta = std::max(0, *atual - dano);
        // Stored before the messages, so neither side hears of damage that was not saved.
        if (!saida.GravaPVItem(*id, resta))
            return;
        if (resta == 0) {
            saida.Erro(perdeu.arg(arma).arg(dano) + QStringLiteral(", e se quebrou!"));
            envia(atacante, Mensagem(e.perNome + QStringLiteral(" Perdeu o Teste Resistido de Separar e a sua arma se "
                                                                 "quebrou")));
        } else {
            saida.Erro(perdeu.arg(arma).arg(dano) + QStringLiteral("!\rO PV ATUAL do item é %1").arg(resta));
            envia(atacante, Mensagem(e.perNome + QStringLiteral(" Perdeu o Teste Resistido de Separar e a sua arma "
                                                                 "sofreu %1 pontos de dano já considerando a "
                                                                 "dureza, restando %2 PVs")
                                                      .arg(dano)
                                                      .arg(resta)));
        }
        return;
    }
    // A creature of the master or an ally: nothing is stored for its items.
    const int pv = PVPorCategoria(Uteis::GetTag(e.qrArma, QStringLiteral("CATEGORIA")));
    // The category's value is only quoted as the maximum; the damage is not subtracted from it.
    saida.Erro(perdeu.arg(arma).arg(dano) + QStringLiteral("!\rO PV máximo do item é %1\r").arg(pv) + semControle);
    envia(atacante, Mensagem(e.perNome + QStringLiteral(" Perdeu o Teste Resistido de Separar e a sua arma sofreu %1 "
                                                         "pontos de dano já considerando a dureza")
                                              .arg(dano)));
}

void TEntrega::Executa(const TAdiamento &adiar)
{
    // Without a valid idCmp the call ends at once: nothing is sent and the entry, its waiting mark
    // included, stays untouched.
    if (!Uteis::IdValido(e.idCmp))
        return;
    if (e.perguntaPontos) {
        // Cleared before the entry is handed over, so a later delivery of it passes this point and
        // does not defer again. Without a callback the delivery simply goes on.
        e.perguntaPontos = false;
        if (adiar) {
            adiar(e);
            return;
        }
    }
    if (e.debug)
        saida.Debug(QStringLiteral("EnviaCallBack:\rALVOS:%1\rD20:%2\rDANOS:%3\r")
                        .arg(e.alvos, e.d20, TextoParte(parte(QString()))));
    saida.Trace(QStringLiteral("FrmRolagens.EnviaCallBack"));
    // Read before any branch runs: casoMagia removes 353 from both lists after the first damage
    // send, yet perguntaRepete still needs to know it was there.
    ativos353 = naLista(QStringLiteral("353"), e.metaAtivos);
    preparada353 = naLista(QStringLiteral("353"), e.metaPreparada);

    // The second roll of a disarm or sunder. While the mode is still "AtaqueOP" the first roll is
    // under way and takes the ordinary branches.
    if ((e.aguardando == QLatin1String("Desarme") || e.aguardando == QLatin1String("Separar"))
        && e.rAuto != QLatin1String("AtaqueOP")) {
        resistido();
        return;
    }
    // The calling forms are a list, so the order below decides when several match: spells, then
    // sheets, then the tracker. With no match nothing is sent, but fim() still runs.
    const auto chamador = [&](const char *f) { return naLista(QString::fromLatin1(f), e.callingFormName); };
    if (especiais()) {
        casoEspecial();
    } else if (chamador("FrmMagias")) {
        casoMagia();
    } else if (chamador("FrmFichas") || chamador("FrmFormas") || chamador("FrmAliados")) {
        if (!casoFicha())
            return;
    } else if (chamador("FrmINI")) {
        if (!casoMestre())
            return;
    }
    fim();
}

} // namespace

TEndereco DoMestre()
{
    return {kMST, QStringLiteral("0")};
}

// Searches from the end, so of several rows with the same name the last one counts. If that row's
// id is not valid there is no address; earlier rows are not tried.
std::optional<TEndereco> EnderecoGrade(const QList<Rolagem::TLinhaAlvo> &linhas, const QString &alvo)
{
    for (auto l = linhas.crbegin(); l != linhas.crend(); ++l) {
        if (l->nome != alvo)
            continue;
        const QString id = l->idPer.trimmed();
        if (id == kMST || id == QLatin1String("0"))
            return DoMestre();
        return doPersonagem(id);
    }
    return std::nullopt;
}

// The type of the row decides: characters and allies need a valid id in the row, every other type
// belongs to the master. As in the grid, the last row with the name wins.
std::optional<TEndereco> EnderecoLista(const QVector<QStringList> &alvos, const QString &alvo)
{
    for (auto l = alvos.crbegin(); l != alvos.crend(); ++l) {
        if (l->value(ColAlvo::NOME) != alvo)
            continue;
        const QString tipo = l->value(ColAlvo::TIPO);
        if (tipo == QLatin1String("PDJ") || tipo == QLatin1String("ALI"))
            return doPersonagem(l->value(ColAlvo::ID_PER));
        return DoMestre();
    }
    return std::nullopt;
}

// Empty, "MST" and "0" all mean the master. Any other text must be a valid id, otherwise there is
// no address and the caller keeps its default.
std::optional<TEndereco> EnderecoRetorno(const QString &ret)
{
    const QString r = ret.trimmed();
    if (r.isEmpty() || r == kMST || r == QLatin1String("0"))
        return DoMestre();
    return doPersonagem(r);
}

// Searches from the end like EnderecoLista, so with duplicate names the position and the address
// come from the same row.
QString PosicaoLista(const QVector<QStringList> &alvos, const QString &alvo)
{
    for (auto l = alvos.crbegin(); l != alvos.crend(); ++l)
        if (l->value(ColAlvo::NOME) == alvo)
            return l->value(ColAlvo::POS);
    return QString();
}

Canal::TComando RespostaIniciativa(const QString &d20, const QString &idPer, const QString &aliado)
{
    Canal::TComando c({kMST, QStringLiteral("INI"), QStringLiteral("RSP")});
    c.AddTag(QStringLiteral("D20"), d20).AddTag(QStringLiteral("PER"), idPer);
    // Without an ally the tag is left out altogether, not sent empty.
    if (!aliado.isEmpty())
        c.AddTag(QStringLiteral("ALI"), aliado);
    return c;
}

Canal::TComando RespostaTeste(const QString &cabeca, const QString &d20, const QString &idPer, const QString &alvo,
                              const QString &teste)
{
    Canal::TComando c({cabeca, QStringLiteral("RSP")});
    c.AddTag(QStringLiteral("D20"), d20)
        .AddTag(QStringLiteral("PER"), idPer)
        .AddTag(QStringLiteral("ALV"), alvo)
        .AddTag(QStringLiteral("TST"), teste);
    return c;
}

Canal::TComando RespostaPV(const QString &tag, const QString &quem, const QString &pv)
{
    Canal::TComando c({QStringLiteral("RSP"), QStringLiteral("DN")});
    c.AddTag(tag, quem).AddTag(QStringLiteral("PV"), pv);
    return c;
}

Canal::TComando Mensagem(const QString &texto)
{
    Canal::TComando c({QStringLiteral("MSG")});
    c.AddCampo(texto);
    return c;
}

QString TextoParte(const Registro::TParte &parte)
{
    QString t;
    for (const auto &c : parte.Campos())
        t += QLatin1Char('<') + c.first + QLatin1Char('>') + c.second + QStringLiteral("</") + c.first
            + QLatin1Char('>');
    return t;
}

// "12/20" healed by 5 gives "17/20", by 10 "20/20"; "25/20" stays as it is, and a negative cure
// counts as 0. A text without exactly one slash, or with an unreadable half, gives nothing, so
// callers can leave the field alone.
std::optional<QString> CuraCampo(const QString &campo, int cura)
{
    const QStringList p = campo.split(QLatin1Char('/'));
    if (p.size() != 2)
        return std::nullopt;
    const auto atual = Registro::Inteiro(p[0].trimmed());
    const auto maximo = Registro::Inteiro(p[1].trimmed());
    if (!atual || !maximo)
        return std::nullopt;
    const int novo = std::max(*atual, std::min(*atual + std::max(0, cura), *maximo));
    return QStringLiteral("%1/%2").arg(novo).arg(*maximo);
}

bool CuraNaGrade(IGradeIniciativa &grade, const QString &nome, int cura)
{
    int linha = -1;
    const int atual = grade.CurrentRow();
    // Among creatures of the same name the selected row is preferred; otherwise the first match
    // counts. Both searches start at row 1.
    if (atual >= 1 && atual < grade.RowCount() && grade.Cell(ColunaGrade::Nome, atual) == nome)
        linha = atual;
    for (int l = 1; linha < 0 && l < grade.RowCount(); ++l)
        if (grade.Cell(ColunaGrade::Nome, l) == nome)
            linha = l;
    if (linha < 0)
        return false;
    const auto campo = CuraCampo(grade.Cell(ColunaGrade::PV, linha), cura);
    // An unreadable PV cell answers false, just like a missing name, and the grid stays unchanged.
    if (!campo)
        return false;
    grade.SetCell(ColunaGrade::PV, linha, *campo);
    return true;
}

int PVPorCategoria(const QString &categoria)
{
    // The catalogue writes "Uma Mão": categories compare without case.
    const QString c = categoria.trimmed();
    const auto eh = [&](const QString &nome) { return c.compare(nome, Qt::CaseInsensitive) == 0; };
    if (eh(QStringLiteral("Leve")))
        return 20;
    if (eh(QStringLiteral("Uma Mão")))
        return 25;
    if (eh(QStringLiteral("Duas Mãos")))
        return 30;
    if (eh(QStringLiteral("Dupla")))
        return 40;
    // An unknown or empty category gives 0 rather than an error, and the sunder message then shows
    // 0.
    return 0;
}

void EnviaCallBack(TEntradaEnvio &e, ISaidaEnvio &saida, QList<TRepeticaoMagia> &repeticoes, const TAdiamento &adiar)
{
    // The temporary lives until Executa returns, so its references hold for the whole delivery.
    TEntrega(e, saida, repeticoes).Executa(adiar);
}

// One state for the whole program: the question outlives the TEntrega that asked it, and
// NaoRepetir reads it in a later call.
TPerguntaRepete &PerguntaRepete()
{
    static TPerguntaRepete p;
    return p;
}

// Takes back what perguntaRepete appended, from the end of the list. It relies on those entries
// still being the last ones, so it has to run before another repetition is registered.
void NaoRepetir(QList<TRepeticaoMagia> &repeticoes)
{
    if (!repeticoes.isEmpty())
        repeticoes.removeLast();
    if (PerguntaRepete().duas && !repeticoes.isEmpty())
        repeticoes.removeLast();
    // Reset so that a later refusal of a single repetition does not remove two entries.
    PerguntaRepete().duas = false;
}

}
