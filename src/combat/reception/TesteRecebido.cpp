/*
 * Takes a requested test from its form to its report. MontaTeste decides what the form shows,
 * calling BonusDoTitulo, BonusAgarrar, ArteDaFuga and OfertaRepeticao for the bonus and the
 * offers; RolaTeste turns the player's choices into a result. The remaining functions word the
 * reply command, the notices and the log lines. Context and input arrive by const reference and
 * results go back by value, so points spent and rerolls made are only described in the result. An
 * empty optional means "does not apply", which lets the value already in place stand.
 */
#include "TesteRecebido.h"

#include "Comando.h"
#include "Dice.h"
#include "Listas.h"
#include "Numeros.h"

#include <QRegularExpression>
#include <cmath>

namespace Recepcao {

namespace {

QString STeste(const char *t) { return QString::fromUtf8(t); }
QString N(int v) { return QString::number(v); }
// Cuts the fraction toward zero, as bases may be fractional: 2.5 counts as 2 and -0.5 as 0.
int T(double v) { return int(std::trunc(v)); }

// The list comes first here, while ListContains takes the item first.
bool Tem(const QString &lista, const QString &item) { return Uteis::ListContains(item, lista, true, false, true); }
bool TemAlgum(const QString &lista, std::initializer_list<const char *> itens)
{
    for (const char *i : itens)
        if (Tem(lista, QLatin1String(i)))
            return true;
    return false;
}

// The key ability's position by its first three letters; -1 adds nothing.
int PosicaoChave(const QString &chave)
{
    const QString c = chave.left(3).toUpper();
    // These positions are used as ability indexes by Mod, so the order must stay the same as in
    // TipoDoTitulo's list.
    static const QStringList chaves{STeste("FOR"), STeste("DES"), STeste("CON"), STeste("INT"), STeste("SAB"), STeste("CAR")};
    return int(chaves.indexOf(c));
}

// The ranks and the ability scores are separate arguments, so a shape can use the character's
// skill with its own body. Ranks 5, bonuses 2 and 0 and a key modifier of 3 give 10.
int TotalPericia(const TPericiaTeste &p, const TEstatisticasTeste &mods)
{
    const int pos = PosicaoChave(p.chave);
    return p.graduacoes + p.bonus1 + p.bonus2 + (pos >= 0 ? mods.Mod(pos) : 0);
}

// The whole title must match, not just a part of it. The pointer leads into the list given, so it
// holds only as long as that list does.
const TPericiaTeste *PericiaPorNome(const QList<TPericiaTeste> &lista, const QString &titulo)
{
    for (const TPericiaTeste &p : lista)
        if (STeste("Teste de ") + p.nome == titulo)
            return &p;
    return nullptr;
}

const TPericiaTeste *PericiaPorId(const QList<TPericiaTeste> &lista, const QString &id)
{
    for (const TPericiaTeste &p : lista)
        if (p.id.trimmed() == id)
            return &p;
    return nullptr;
}

enum class Tipo { Fort, Ref, Von, Atributo, Pericia };
struct TTipo {
    Tipo tipo = Tipo::Pericia;
    int atributo = -1;
};

// The checks look for a part of the title and the first hit wins, with saves before abilities. A
// title that names none of them counts as a skill. "Teste de Mácula" is rolled as a Fortitude
// save.
TTipo TipoDoTitulo(const QString &titulo)
{
    if (titulo.contains(STeste("Teste de Fortitude")) || titulo.contains(STeste("Teste de Mácula")))
        return {Tipo::Fort};
    if (titulo.contains(STeste("Reflexos")))
        return {Tipo::Ref};
    if (titulo.contains(STeste("Vontade")))
        return {Tipo::Von};
    const char *atributos[] = {"Força", "Destreza", "Constituição", "Inteligência", "Sabedoria", "Carisma"};
    for (int i = 0; i < 6; ++i)
        if (titulo.contains(STeste(atributos[i])))
            return {Tipo::Atributo, i};
    return {Tipo::Pericia};
}

// The character's plain Reflex save (feat 352 is not weighed here).
int RefPlana(const TEstatisticasTeste &f) { return T(f.baseRef) + f.Mod(Atributo::Des) + f.Beneficio(STeste("<REF>"), STeste("1")); }

// The total of a creature's skill in the tracker's column 14: "]id:total]".
std::optional<int> PericiaColuna14(const QString &coluna, const QString &id)
{
    // A blank column means a bonus of 0, unlike a column that has entries but not this one.
    if (coluna.trimmed().isEmpty())
        return 0;
    // The leading "]" keeps id 4 from matching inside "14:". In "]4:12]7:9]" the mark for 4 ends
    // before position 3, the next "]" is at 5, and the value is 12.
    const QString marca = STeste("]") + id + STeste(":");
    const qsizetype i = coluna.indexOf(marca);
    if (i < 0)
        return std::nullopt;  // entries, but none for this skill: the opener's value stands
    const qsizetype inicio = i + marca.size();
    const qsizetype fim = coluna.indexOf(u']', inicio);
    // Without a closing "]" the value runs to the end of the text.
    return Uteis::TextToInt(coluna.mid(inicio, fim < 0 ? -1 : fim - inicio).trimmed());
}

// The number is the benefit id looked up under the action tag. The flag adds the base attack and
// also picks which of the two size modifiers applies.
struct TAgarrar {
    int acao = 0;
    bool comBBA = false;
};
std::optional<TAgarrar> Agarrar(const QString &aguardando)
{
    if (aguardando == STeste("Agarrar"))
        return TAgarrar{14, true};
    if (aguardando == STeste("Imobilizar"))
        return TAgarrar{48, true};
    if (aguardando == STeste("Atropelar"))
        return TAgarrar{89, false};
    if (aguardando == STeste("Encontrão"))
        return TAgarrar{95, false};
    // For any other awaited kind there is no answer, so BonusAgarrar and ArteDaFuga leave the test
    // alone.
    return std::nullopt;
}

}

// The index is not checked here; TotalPericia filters out -1 before calling.
int TEstatisticasTeste::Mod(int atributo) const { return Uteis::AbilityModifier(atributos[size_t(atributo)]); }

int TEstatisticasTeste::Beneficio(const QString &tag, const QString &id) const
{
    // With no lookup installed, benefits count as 0.
    return beneficios ? beneficios(tag, id) : 0;
}

bool Secreto(const QString &callDano) { return callDano.contains(STeste("|SEC|")); }
bool Estabilizar(const QString &titulo) { return titulo == STeste("10% Chance de Estabilizar"); }
bool DefesaDano(const QString &callingFormName, const QString &titulo)
{
    return Uteis::ListContains(STeste("FrmDano"), callingFormName, true, false, true) && titulo == STeste("Jogada Defensiva (CA)");
}

// An empty bonus in the result means the title decides nothing, and MontaTeste then keeps the
// bonus that came with the request. The sheet is handled first and returns; everything after it
// reads creature statistics.
TBonusTeste BonusDoTitulo(const QString &titulo, const TContextoTeste &c)
{
    TBonusTeste r;
    if (!titulo.contains(STeste("Teste de")))
        return r;
    const TTipo tipo = TipoDoTitulo(titulo);
    if (c.orgRET == STeste("Ficha")) {
        const TEstatisticasTeste &f = c.ficha;
        // With feat 646, Fortitude and Will take the plain Reflex total in place of their own,
        // without the Intelligence swap of feat 352.
        const bool f646 = Tem(c.talentos, STeste("646"));
        switch (tipo.tipo) {
        case Tipo::Fort:
            r.bonus = f646 ? RefPlana(f)
                           : T(f.baseFort) + f.Mod(Atributo::Con) + f.Beneficio(STeste("<FORT>"), STeste("1"));
            break;
        case Tipo::Von:
            r.bonus = f646 ? RefPlana(f) : T(f.baseVon) + f.Mod(Atributo::Sab) + f.Beneficio(STeste("<VON>"), STeste("1"));
            break;
        case Tipo::Ref:
            // Intelligence replaces Dexterity only when its modifier is higher. With base 3.5,
            // Intelligence 4 and Dexterity 2, the save is 3 + 4 plus benefits.
            if (Tem(c.talentos, STeste("352")) && f.Mod(Atributo::Int) > f.Mod(Atributo::Des))
                r.bonus = T(f.baseRef) + f.Mod(Atributo::Int) + f.Beneficio(STeste("<REF>"), STeste("1"));
            else
                r.bonus = RefPlana(f);
            break;
        case Tipo::Atributo:
            r.bonus = f.Mod(tipo.atributo);
            break;
        case Tipo::Pericia:
            if (const TPericiaTeste *p = PericiaPorNome(f.pericias, titulo)) {
                r.bonus = TotalPericia(*p, f);
                // The untrained mark is passed on only for a skill with no ranks, and feat 197
                // removes it.
                if (p->graduacoes == 0 && !Tem(c.talentos, STeste("197")))
                    r.semGrad = p->semGrad;
            }
            break;
        }
        return r;
    }
    // The damage form asked the save of a tracker creature it read from the target's own
    // row: the bonus it carries stands, never the row the tracker happens to have selected.
    const bool rastreador = c.orgRET != STeste("Aliados") && c.orgRET != STeste("Forma");
    if (rastreador && Uteis::ListContains(STeste("FrmDano"), c.callingFormName, true, false, true)
        && (tipo.tipo == Tipo::Fort || tipo.tipo == Tipo::Ref || tipo.tipo == Tipo::Von))
        return r;
    const TEstatisticasTeste &k = c.criatura;
    switch (tipo.tipo) {
    case Tipo::Fort:
        // A creature's saves are ready totals; the sheet's are summed from base, modifier and
        // benefits.
        r.bonus = k.fort;
        break;
    case Tipo::Ref:
        r.bonus = k.ref;
        break;
    case Tipo::Von:
        r.bonus = k.von;
        break;
    case Tipo::Atributo:
        r.bonus = k.Mod(tipo.atributo);
        break;
    case Tipo::Pericia:
        if (c.orgRET == STeste("Aliados")) {
            if (const TPericiaTeste *p = PericiaPorNome(k.pericias, titulo))
                r.bonus = TotalPericia(*p, k);
        } else if (c.orgRET == STeste("Forma")) {
            // A shape keeps the character's skills; its body gives the key ability.
            if (const TPericiaTeste *p = PericiaPorNome(c.ficha.pericias, titulo))
                r.bonus = TotalPericia(*p, k);
        } else if (c.idPericia) {
            // "Teste de " is nine characters long, so what follows is the skill's name.
            const QString id = c.idPericia(titulo.mid(9)).trimmed();
            // A blank or zero id means the skill was not found, and the opener's bonus stands.
            if (!id.isEmpty() && id != STeste("0"))
                r.bonus = PericiaColuna14(c.coluna14, id);
        }
        break;
    }
    return r;
}

namespace {

// Whose statistics the grapple family and Escape Artist read: the character's, the
// shape's with the character's base attack and skills, or the acting creature's.
struct TQuem {
    // Both pointers lead into the context, so this must not outlive it.
    const TEstatisticasTeste *corpo = nullptr;
    const TEstatisticasTeste *pericias = nullptr;
    double bba = 0;
};
std::optional<TQuem> QuemAgarra(const TContextoTeste &c)
{
    if (c.orgPDJ == STeste("Ficha"))
        return TQuem{&c.ficha, &c.ficha, c.ficha.bba};
    if (c.orgPDJ == STeste("Forma"))
        return TQuem{&c.forma, &c.ficha, c.ficha.bba};
    // Asked only after the sheet and the shape, which therefore win over the calling form.
    if (Uteis::ListContains(STeste("FrmINI"), c.callingFormName, true, false, true) || c.orgPDJ == STeste("Aliados"))
        return TQuem{&c.criatura, &c.criatura, c.criatura.bba};
    return std::nullopt;
}

}

// Strength modifier, size and the action's benefits, plus the base attack for grappling and
// pinning. With base attack 6, Strength 3, size 4 and no benefit the result is 13; the other two
// kinds would leave out the 6 and use their own size value.
std::optional<int> BonusAgarrar(const TContextoTeste &c)
{
    const auto tipo = Agarrar(c.aguardando);
    const auto quem = QuemAgarra(c);
    if (!tipo || !quem)
        return std::nullopt;
    const int tamanho = tipo->comBBA ? c.tamanhoAgarrar : c.tamanhoAtropelar;
    const int base = quem->corpo->Mod(Atributo::For) + tamanho + quem->corpo->Beneficio(STeste("<AÇA>"), N(tipo->acao));
    return tipo->comBBA ? T(quem->bba) + base : base;
}

// Offered only for the kinds that use the base attack, grappling and pinning. It needs the bonus
// BonusAgarrar has just given, since it answers only when it beats it.
std::optional<int> ArteDaFuga(const TContextoTeste &c, int bonusAgarrar)
{
    const auto tipo = Agarrar(c.aguardando);
    const auto quem = QuemAgarra(c);
    if (!tipo || !tipo->comBBA || !quem)
        return std::nullopt;
    const TPericiaTeste *p = PericiaPorId(quem->pericias->pericias, STeste("4"));
    if (!p)
        return std::nullopt;
    // Ranks may come from the character while Dexterity comes from the body in use; the skill's
    // key field is not consulted.
    const int total = p->graduacoes + p->bonus1 + p->bonus2 + quem->corpo->Mod(Atributo::Des);
    // A tie is no gain: 13 against 13 offers nothing.
    if (total > bonusAgarrar)
        return total;
    return std::nullopt;
}

QString PerguntaArteDaFuga(const QString &perNome, int total, const QString &aguardando, int bonus)
{
    return STeste("O Bônus de Arte da Fuga (") + N(total) + STeste(") de ") + perNome + STeste(" é maior que o valor de ") +
           aguardando + STeste("(") + N(bonus) + STeste("\r") + STeste(" Deseja usar o valor de Arte da Fuga?");
}

// The first source held wins, in the order spells, domains, items, feats, so at most one is named.
std::optional<TFonteRepeticao> FonteRepeticao(const TContextoTeste &c)
{
    const auto fonte = [](const char *nome, const char *log) {
        // The log text ends in an open parenthesis; RolaTeste adds the new die and the closing
        // part.
        return TFonteRepeticao{STeste("Caso Fracasse, Repetir usando ") + STeste(nome), STeste(log)};
    };
    if (TemAlgum(c.ativos, {"MAG_919", "MAG_920"}))
        return fonte("a Magia Ressurgimento", "Usou a Magia Ressurgimento e Repetiu o D20 (");
    if (TemAlgum(c.dominios, {"83", "96"}))
        return fonte("Domínio da Sorte ou da Fortuna", "Usou Domínio da Sorte ou da Fortuna e Repetiu o D20 (");
    if (TemAlgum(c.itens, {"834", "835", "836", "837"}))
        return fonte("o Bônus da Lâmina da Sorte", "Usou a Lâmina da Sorte e Repetiu o D20 (");
    // The greater "Sorte do Vento" (2163) requires the plain one (2173): name the one held.
    static const QList<QPair<const char *, const char *>> talentos{
        {"647", "Surto Fervoroso"},  {"1033", "Ajuste de Probabilidade"}, {"1113", "Sorte dos Mártires"},
        {"1587", "Resistir ao Destino"}, {"1740", "Dançando com as Fortunas"}, {"2163", "Sorte do Vento Maior"},
        {"2173", "Sorte do Vento"},  {"2373", "Sorte"}};
    for (const auto &[id, nome] : talentos)
        if (Tem(c.talentos, QLatin1String(id))) {
            const QString n = STeste(nome);
            // The log has always said "o Dançando" for this feat.
            const QString log = QLatin1String(id) == QLatin1String("1740") ? STeste("o ") + n : n;
            return TFonteRepeticao{STeste("Caso Fracasse, Repetir usando o Talento ") + n,
                                   STeste("Usou o Talento ") + log + STeste(" e Repetiu o D20 (")};
        }
    return std::nullopt;
}

TOfertaRepeticao OfertaRepeticao(const TContextoTeste &c, int cd)
{
    TOfertaRepeticao r;
    // Faith points alone count only with feat 504, while action points need no feat.
    const bool pontos = c.pdaPfe != STeste("Não") && (c.PDA > 0 || (c.PFE > 0 && Tem(c.talentos, STeste("504"))));
    const auto fonte = FonteRepeticao(c);
    // A reroll source by itself is offered only when the difficulty is known, as there is no
    // failure to repeat without one.
    if (!pontos && !(cd > 0 && fonte))
        return r;
    r.mostra = true;
    r.pontos = pontos;
    r.repete = fonte.has_value();
    if (fonte)
        r.legenda = fonte->legenda;
    // Two offers need 36 of height, a single one 18.
    r.altura = r.pontos && r.repete ? 36 : 18;
    return r;
}

TMontagemTeste MontaTeste(const TPedidoTeste &p, const TContextoTeste &c)
{
    TMontagemTeste m;
    m.modo2 = p.TstMod == 2;
    // An answer made only of spaces is emptied, so it counts as absent.
    m.opcoes = {p.TstOp1.trimmed().isEmpty() ? QString() : p.TstOp1, p.TstOp2.trimmed().isEmpty() ? QString() : p.TstOp2,
                p.TstOp3.trimmed().isEmpty() ? QString() : p.TstOp3};
    m.d100 = Estabilizar(p.TstTit) || p.TstTit.contains(STeste("D100"));
    m.mostraBonus = !Estabilizar(p.TstTit);
    m.mostraManual = !Secreto(c.callDano);
    // The "or" binds tighter than the choice: either condition gives 3, and 5 is left for the
    // rest.
    m.conta = DefesaDano(c.callingFormName, p.TstTit) || c.bando ? 3 : 5;
    m.bonus = p.TstBonus;
    const TBonusTeste b = BonusDoTitulo(p.TstTit, c);
    // The bonus is settled in layers: the request's value, then the title's if there is one, then
    // the grapple family's, which overrides both.
    if (b.bonus)
        m.bonus = *b.bonus;
    m.semGrad = b.semGrad;
    if (const auto g = BonusAgarrar(c)) {
        m.bonus = *g;
        m.bonusAgarrar = *g;
        m.arteDaFuga = ArteDaFuga(c, *g);
    }
    const Canal::TComando cmd = Canal::TComando::Ler(c.callDano);
    if (c.callDano.contains(STeste("DM>")))
        m.alerta += STeste("Caso o Jogador tenha pedido a um PDM para conjurar Detectar Magia\rMagia de Nível 0.\r"
                      "Sua conjuração custa 5 PO\r");
    if (c.callDano.contains(STeste("MI>")))
        m.alerta += QStringList{STeste("Caso o Jogador tenha pedido a um PDM para conjurar Identificar"), STeste("Magia de 1º Nível"),
                                STeste("Sua conjuração custa 110 PO."), STeste("Caso Conjurada por um Jogador ainda custará 100 PO"),
                                STeste("Componentes Materiais:"),
                                STeste("Uma pérola de pelo menos 100 PO pulverizada e embebida em vinho com uma pena de coruja;"),
                                STeste("A infusão deve ser bebida antes da conjuração.")}
                        .join(u'\r');
    const QString ft = cmd.Tag(STeste("FT")).trimmed();
    static const QStringList beneficas{STeste("Buff"), STeste("Cura"), STeste("Mensagem"), STeste("Metamorfose"), STeste("Deslocamento")};
    if (beneficas.contains(ft)) {
        m.aceita = true;
        m.magia = cmd.Tag(STeste("NM"));
        // "Buff" has its own wording; the other kinds name themselves, as in "Magia de Cura,
        // Aceitar sem teste".
        m.legendaAceita = ft == STeste("Buff") ? STeste("Magia Benéfica, Aceitar sem teste") : STeste("Magia de ") + ft + STeste(", Aceitar sem teste");
        return m;  // a spell to accept offers no rerolls
    }
    m.repeticao = OfertaRepeticao(c, p.TstCD);
    return m;
}

// Nothing comes back in two cases: blank text, which leaves erro alone and means roll the die, and
// a bad value, which fills erro. The caller must look at erro to tell them apart.
std::optional<int> LerManual(const QString &texto, int faces, QString *erro)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    static const QRegularExpression inteiro(QStringLiteral("^[0-9]{1,4}$"));
    // Only one to four plain digits pass, so a sign, a fraction or a word ends up as 0 and is
    // refused by the range check, like 21 on a D20.
    const int v = inteiro.match(t).hasMatch() ? t.toInt() : 0;
    if (v < 1 || v > faces) {
        if (erro)
            *erro = STeste("O valor do D") + N(faces) + STeste(" digitado deve ser um número inteiro de 1 a ") + N(faces) + STeste(".");
        return std::nullopt;
    }
    return v;
}

namespace {

bool PodeGastar(const TEntradaRolagem &e) { return e.PDA > 0 || e.PFE > 0; }

// Spends an action point, or a faith point when none is left, for the d6 just rolled.
void GastaPonto(const TEntradaRolagem &e, TRolagemTeste &r)
{
    // PodeGastar must have said yes beforehand: with no action point left, this assumes a faith
    // point is there to take.
    const bool fe = e.PDA < 1;
    r.ponto = fe ? STeste("PFE") : STeste("PDA");
    r.pontosRestantes = (fe ? e.PFE : e.PDA) - 1;
    // The d6 has to be rolled before this call, because its value goes into the text.
    r.logPonto = (fe ? STeste("Usou 1 Ponto de Fé e Adicionou 1d6 (") : STeste("Usou 1 Ponto de Ação e Adicionou 1d6 (")) + N(r.d6) +
                 STeste(") ao D20 no ") + e.titulo;
    r.mensagemFinal = e.perNome + r.logPonto;
}

// The natural 20 and 1 as the test form reads the campaign's rule.
void Natural(const TEntradaRolagem &e, TRolagemTeste &r)
{
    if (r.dado != 20 && r.dado != 1)
        return;
    const bool vinte = r.dado == 20;
    const QString &regra = e.regraNatural;
    const bool soma = regra == STeste("SomaDiminui");
    const bool automatico = regra == STeste("Automático");
    const bool misto = regra == STeste("Misto");
    bool sempre = false, vale = false;
    // The mixed rule depends on the roll: on a defence it makes 20 and 1 automatic, on a test it
    // makes them count as 30 and -10.
    if (e.defesa) {
        sempre = automatico || misto;
        vale = soma;
    } else if (e.titulo.contains(STeste("Teste"))) {
        sempre = automatico;
        vale = soma || misto;
    } else {
        // The lower-case word matters: RolaTeste looks for "20 Natural" and "1 Natural" with a
        // capital, so on these rolls only the total decides.
        r.natural = vinte ? STeste(" 20 natural") : STeste(" 1 natural");
        return;
    }
    if (sempre) {
        // The die itself is replaced, so the total and the line show 99 or -99 too.
        r.dado = vinte ? 99 : -99;
        r.natural = vinte ? STeste(" 20 Natural Sempre é Sucesso") : STeste(" 1 Natural Sempre é Falha");
    } else if (vale) {
        r.dado = vinte ? 30 : -10;
        r.natural = vinte ? STeste(" 20 Natural vale 30") : STeste(" 1 Natural vale -10");
    } else {
        r.natural = vinte ? STeste(" 20 Natural") : STeste(" 1 Natural");
    }
}

}

TRolagemTeste RolaTeste(const TEntradaRolagem &e)
{
    TRolagemTeste r;
    const bool estab = Estabilizar(e.titulo);
    const bool d100 = e.titulo.contains(STeste("D100"));
    const int faces = estab || d100 ? 100 : 20;
    const std::optional<int> digitado = LerManual(e.manual, faces, &r.erro);
    // A refused typed value stops here, before any die is rolled or point spent.
    if (!r.erro.isEmpty())
        return r;
    r.manual = digitado.has_value();
    bool ok = false;
    const int bonus = e.bonusTexto.trimmed().toInt(&ok);
    // Bonus text that is not a whole number adds 0.
    const int b = ok ? bonus : 0;

    if (estab) {
        r.dado = digitado ? *digitado : Uteis::RollDie(100);
        r.total = r.dado;
        r.linha = STeste("D100: ") + N(r.dado) + STeste(" = ") + N(r.total);
        // Stabilising is a bare percentage: 1 to 10 succeeds, and bonus, points and advantage play
        // no part.
        r.sucesso = r.dado <= 10;
        return r;
    }

    const int d1 = Uteis::RollDie(faces), d2 = Uteis::RollDie(faces);
    // Under "Normal" the point is spent before the outcome is known; under "Bom" it waits for a
    // failure further down.
    if (!d100 && e.usaPontos && e.pdaPfe == STeste("Normal") && PodeGastar(e)) {
        r.d6 = Uteis::RollDie(6);
        GastaPonto(e, r);
    }
    switch (e.escolha) {
    case Rolagem::Escolha::Vantagem:
        r.dado = std::max(d1, d2);
        break;
    case Rolagem::Escolha::Desvantagem:
        r.dado = std::min(d1, d2);
        break;
    default:
        // Without advantage or disadvantage the second die is rolled but ignored.
        r.dado = d1;
    }
    // A typed value replaces the die and skips the natural rule, so a typed 20 is just 20.
    if (digitado)
        r.dado = *digitado;
    else if (!d100)
        Natural(e, r);

    // A die of 14, a d6 of 3 and a bonus of 5 give 22; a natural 20 that counts as 30 gives 35
    // with the same bonus and no d6.
    r.total = r.dado + r.d6 + b;
    if (d100)
        r.linha = STeste("D100: ") + N(r.dado) + STeste("+") + e.bonusTexto + STeste(" = ") + N(r.total) + r.natural;
    else if (r.d6 > 0)
        r.linha = STeste("D20: ") + N(r.dado) + STeste("+D6: ") + N(r.d6) + STeste("+") + e.bonusTexto + STeste(" = ") + N(r.total) + r.natural;
    else
        r.linha = STeste("D20: ") + N(r.dado) + STeste("+") + e.bonusTexto + STeste(" = ") + N(r.total) + r.natural;

    // No difficulty means nothing to fail, and the line gets no verdict.
    if (e.cd == 0) {
        r.sucesso = true;
    } else {
        // The text left by Natural has the last word: a capital-N 20 passes and a capital-N 1
        // fails, whatever the total.
        r.sucesso = (r.total >= e.cd || r.natural.contains(STeste("20 Natural"))) && !r.natural.contains(STeste("1 Natural"));
        r.linha += r.sucesso ? STeste(" (Sucesso)") : STeste(" (Fracasso)");
        // The point is spent only if a 6 could still reach the difficulty: a total of 12 tries
        // against 18 but not against 19.
        if (!r.sucesso && e.usaPontos && r.total + 6 >= e.cd && e.pdaPfe == STeste("Bom") && PodeGastar(e)) {
            r.d6 = Uteis::RollDie(6);
            r.total += r.d6;
            r.linha = STeste("D20: ") + N(r.dado) + STeste(" + D6: ") + N(r.d6) + STeste("+") + e.bonusTexto + STeste(" = ") + N(r.total);
            GastaPonto(e, r);
            r.sucesso = r.total >= e.cd;
            r.linha += r.sucesso ? STeste(" (Sucesso)") : STeste(" (Fracasso)");
        }
        // The reroll comes after the point, so it is used only if that did not help, and a natural
        // 1 on a test or defence bars it.
        if (!r.sucesso && e.usaRepete && !r.natural.contains(STeste("1 Natural"))) {
            const int novo = Uteis::RollDie(20);
            r.repetiu = true;
            // The new die and the bonus make the whole total: 11 and 5 give 16, even if it is
            // lower than before.
            r.total = novo + b;
            r.sucesso = r.total >= e.cd;
            r.linha = STeste("D20: ") + N(novo) + STeste("+") + e.bonusTexto + STeste(" = ") + N(r.total) +
                      (r.sucesso ? STeste(" (Sucesso)") : STeste(" (Fracasso)"));
            r.cauda = r.sucesso ? STeste(") com Sucesso") : STeste(") mas Fracassou");
            if (e.fonte)
                r.logRepeticao = e.fonte->log + N(novo) + r.cauda;
        }
    }
    if (!r.mensagemFinal.isEmpty())
        r.mensagemFinal += r.linha.contains(STeste("Sucesso")) ? STeste(" e teve Sucesso") : STeste(" mas Fracassou");
    return r;
}

QString RespostaTeste(int total, const QString &idPer, const QString &titulo, const QString &aliado, int semGrad)
{
    Canal::TComando c({STeste("MST"), STeste("RSP")});
    c.AddTag(STeste("D20"), qint64(total)).AddTag(STeste("PER"), idPer).AddTag(STeste("TST"), titulo);
    // The ally and untrained tags go in only when they have something to say; a reply without them
    // is the character's own test.
    if (!aliado.isEmpty())
        c.AddTag(STeste("ALI"), aliado);
    if (semGrad > 0)
        c.AddTag(STeste("PSG"), qint64(semGrad));
    return c.Texto();
}

QString RespostaIniciativa(int total, const QString &idPer, const QString &aliado)
{
    // Has its own command words in place of a title, so initiative is told apart from other
    // replies.
    Canal::TComando c({STeste("MST"), STeste("INI"), STeste("RSP")});
    c.AddTag(STeste("D20"), qint64(total)).AddTag(STeste("PER"), idPer);
    if (!aliado.isEmpty())
        c.AddTag(STeste("ALI"), aliado);
    return c.Texto();
}

QString AvisoManual(const QString &nome, const QString &rotulo)
{
    return Canal::TComando({STeste("MSG")}).AddCampo(STeste("#Atenção# ") + nome + STeste(" digitou manualmente os valores para ") + rotulo).Texto();
}

std::optional<TLinhaLog> Relatorio(const TRelatorio &r)
{
    // A player's initiative is not reported by this branch and falls to the damage form's test
    // below.
    if (r.jogador && !r.titulo.contains(STeste("Iniciativa"))) {
        const QString palavra = r.escolha == Rolagem::Escolha::Vantagem      ? STeste(" Rolagem: Com Vantagem")
                                : r.escolha == Rolagem::Escolha::Desvantagem ? STeste(" Rolagem: Com Desvantagem")
                                                                             : QString();
        if (!r.secreto)
            return r.manual ? TLinhaLog{r.perNome, r.titulo + STeste(": Digitado pelo Jogador: ") + N(r.total) + STeste(" ") + r.linha}
                            : TLinhaLog{r.perNome, r.titulo + STeste(": ") + r.linha + palavra};
        const QString corpo = r.manual ? STeste(": Digitado pelo Jogador: ") + N(r.total) + STeste(" ") + r.linhaOculta
                                       : STeste(":  D20 +") + r.bonusTexto + STeste(" = ") + N(r.total) + STeste(" ") + r.linhaOculta + palavra;
        // A secret roll has an empty name field; the name goes inside the master's tags with the
        // hidden line.
        return TLinhaLog{QString(), STeste("<MST>") + r.perNome + STeste(": ") + r.titulo + corpo + STeste("</MST>")};
    }
    // The defensive roll asked by the damage form gets no line here.
    if (r.doDano && r.titulo != STeste("Jogada Defensiva (CA)"))
        return r.manual ? TLinhaLog{r.perNome, r.titulo + STeste(": Digitado pelo Mestre: ") + N(r.total) + STeste(" ") + r.linha}
                        : TLinhaLog{r.perNome, r.titulo + STeste(": ") + r.linha + r.cauda};
    return std::nullopt;
}

TLinhaLog LinhaFechou(const QString &perNome, const QString &titulo, bool secreto)
{
    // Closing a secret test is wrapped for the master in the same way as its roll.
    if (secreto)
        return {QString(), STeste("<MST>") + perNome + STeste(": Fechou sem realizar: ") + titulo + STeste("</MST>")};
    return {perNome, STeste("Fechou sem realizar: ") + titulo};
}

}
