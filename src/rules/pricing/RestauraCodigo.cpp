/*
 * Reads the tags of a stored item code back into the selections of one pricing tab, and maps items
 * to tabs and tabs to their help page and spell picker kind. Restaura parses the code once, then
 * copies just the tags that apply to the given tab, turning stored ids into names through
 * IDadosPreco. Its optional fields stay unset when the code says nothing, which differs from a tag
 * with an empty value. Spells come last, because RestauraMagias checks their names against the
 * abilities already restored. It builds class entries and caster levels with the shared pricing
 * rules, so a selection is matched against the list on offer.
 */
#include "RestauraCodigo.h"

#include "CodigoItem.h"
#include "RegrasPreco.h"
#include "Texto.h"

namespace Preco {

namespace {

// "", "OP", "1".."10": a stored value as the enhancement list's entry.
QString EntradaMelhoria(const QString &digitos)
{
    // Only "0" is translated; an empty text stays empty and selects no enhancement.
    return digitos == QStringLiteral("0") ? QStringLiteral("OP") : digitos;
}

int Inteiro(const QString &texto)
{
    // Nine digits always fit an int; a longer run could overflow, and toInt would then return 0. A
    // text without digits also gives 0.
    return Uteis::DigitsOnly(texto).left(9).toInt();
}

void RestauraMagias(const TCodigoLido &c, Aba aba, IDadosPreco &d, TRestauracao &r)
{
    const QList<TEntradaLida> entradas = EntradasMagia(c.Valor(u"<HSM>"));
    const QList<TGrupoLido> grupos = GruposMeta(c.Valor(u"<MET>"));
    // Starts as a copy of the ability names, so a spell that repeats an ability row or an earlier
    // spell is skipped. r.habilidades itself is not changed and must be filled before this call.
    QStringList nomes = r.habilidades;
    for (const TEntradaLida &e : entradas) {
        // Kept as text because the metamagic groups below are matched to the spell by these same
        // digits.
        const QString digitos = Uteis::DigitsOnly(e.idMagia);
        if (digitos.isEmpty())
            continue;
        const TMagia magia = d.MagiaPorId(digitos.left(9).toInt());
        // A spell the rules database lacks has no name to price it by.
        if (magia.id <= 0 || nomes.contains(magia.magia))
            continue;
        nomes << magia.magia;

        TLinhaMagia linha;
        linha.nome = magia.magia;
        TMagiaAtual atual;
        atual.nome = magia.magia;
        atual.idMagia = magia.id;
        const TEntradasClasse classes = EntradasClasse(d, magia.id);
        atual.classes = classes.entradas;

        // The metamagic first: the caster levels offered depend on it.
        for (const TGrupoLido &g : grupos) {
            // The first group for the spell is the one used, even if it names no feats, because of
            // the break at the end.
            if (Uteis::DigitsOnly(g.idMagia) != digitos)
                continue;
            const QString id1 = Uteis::DigitsOnly(g.talentos.value(0));
            const QString id2 = Uteis::DigitsOnly(g.talentos.value(1));
            // An empty or zero id means no feat. The second slot is looked at only when the first
            // is filled.
            if (!id1.isEmpty() && id1.toInt() > 0) {
                // The grid row keeps the feat's id, while the control needs its name.
                linha.meta1 = id1;
                atual.meta1 = d.TalentoPorId(id1.left(9).toInt()).talento;
                if (!id2.isEmpty() && id2.toInt() > 0) {
                    linha.meta2 = id2;
                    atual.meta2 = d.TalentoPorId(id2.left(9).toInt()).talento;
                }
            }
            break;
        }

        // The stored class's entry, else the default one.
        const QString abrev = d.AbrevDaClasse(Inteiro(e.idClasse));
        // Only the abbreviation is compared, so the circle in the entry comes from the database's
        // present class rows, not from the stored code.
        QString entrada;
        if (!abrev.isEmpty())
            for (const QString &x : classes.entradas)
                if (AbrevEntrada(x) == abrev) {
                    entrada = x;
                    break;
                }
        // Covers an unknown class as well as one that no longer has the spell. The default can
        // itself be empty, and then no caster levels are offered.
        if (entrada.isEmpty())
            entrada = classes.Escolhida();
        atual.classe = entrada;
        linha.classe = entrada;
        // AumentoMetamagia looks feats up by name, so it takes the control's names and not the
        // row's ids. The false leaves out the minimum of 8 for staffs.
        const TNiveisConjurador niveis = NiveisConjurador(d, entrada, AumentoMetamagia(d, atual.meta1, atual.meta2), false);
        atual.idClasse = niveis.idClasse;
        atual.niveis = niveis.niveis;
        const QString nivel = Uteis::DigitsOnly(e.nivel);
        // The control selects only a level on offer, but the row keeps the stored one: with a
        // minimum of 5 and a stored 3, the row says 3 and the control selects nothing.
        atual.nivel = niveis.niveis.contains(nivel) ? nivel : QString();
        linha.nivel = nivel;

        // Ammunition rows keep usos empty and the control stays at Padrao.
        if (aba != Aba::Municoes) {
            // Two stored wordings are accepted, and the row always shows "Ilimitado".
            if (e.usos == QStringLiteral("Sem Limite") || e.usos == QStringLiteral("Ilimitado")) {
                linha.usos = QStringLiteral("Ilimitado");
                atual.uso = TMagiaAtual::Ilimitado;
            } else {
                linha.usos = e.usos;
                // "3/dia" stays whole in the row and gives "3" to the per-day control. A bare
                // count leaves the control at Padrao.
                if (e.usos.contains(QStringLiteral("/dia"))) {
                    atual.uso = TMagiaAtual::PorDia;
                    atual.porDia = Uteis::DigitsOnly(e.usos);
                }
            }
        }
        r.magias << linha;
        // Overwritten on each pass, so the last accepted spell remains. If none is accepted,
        // magiaAtual stays unset.
        r.magiaAtual = atual;
    }
}

}

TRestauracao Restaura(const QString &codigo, Aba aba, IDadosPreco &d)
{
    TRestauracao r;
    const TCodigoLido c(codigo);
    const bool armaOuMunicao = aba == Aba::Armas || aba == Aba::Municoes;
    const bool armaduraOuEscudo = aba == Aba::Armaduras || aba == Aba::Escudos;
    // Tabs in comGrade get spell rows and spell controls, those in umaMagia the controls alone. No
    // tab is in both, so RestauraMagias runs at most once.
    const bool comGrade = armaOuMunicao || armaduraOuEscudo;
    const bool umaMagia = aba == Aba::Pocoes || aba == Aba::Varinhas || aba == Aba::Pergaminhos || aba == Aba::Conjuracao;

    if (c.Tem(u"<TAM>") && (aba == Aba::Armas || armaduraOuEscudo)) {
        const QString t = Uteis::DigitsOnly(c.Apos(u"<TAM>", 2));
        // A single digit such as "4" is the size index itself; a number above 9, or a tag without
        // digits, becomes -1 for no size.
        if (!t.isEmpty())
            r.tamanho = t.toInt() <= 9 ? t.toInt() : -1;
        else
            r.tamanho = -1;
    }
    // <AC> on its own means "OP", and so does a <DN> of 0; a <DN> of 3 gives "3".
    if (armaOuMunicao && c.Tem(u"<AC>"))
        r.melhoria = c.Tem(u"<DN>") ? EntradaMelhoria(Uteis::DigitsOnly(c.Apos(u"<DN>", 2))) : QStringLiteral("OP");
    if (aba == Aba::Armas && c.Tem(u"<PT2>")) {
        bool ok = false;
        // Converted with its sign instead of being filtered to digits, so "-1" becomes an empty
        // selection and not "1".
        const int n = c.Valor(u"<PT2>").trimmed().toInt(&ok);
        r.melhoria2 = !ok || n < 0 ? QString() : EntradaMelhoria(QString::number(n));
        for (int id : IdsLista(c.Valor(u"<HB2>"))) {
            const QString nome = d.HabilidadePorId(id).habilidade;
            if (!nome.isEmpty() && !r.habilidades2.contains(nome))
                r.habilidades2 << nome;
        }
    }
    if (armaduraOuEscudo && c.Tem(u"<CA>"))
        r.melhoria = EntradaMelhoria(Uteis::DigitsOnly(c.Apos(u"<CA>", 2)));
    // Here "0" is not turned into "OP", unlike the enhancement.
    if (aba == Aba::Armas && c.Tem(u"<CREF>"))
        r.reforco = Uteis::DigitsOnly(c.Apos(u"<CREF>", 2));
    if ((comGrade || aba == Aba::Varinhas) && c.Tem(u"<CMAT>")) {
        const QString id = Uteis::DigitsOnly(c.Apos(u"<CMAT>", 10));
        // A tag without digits sets an empty name, which is not the same as leaving the field
        // unset.
        r.material = id.isEmpty() ? QString() : d.MaterialPorId(id.left(9).toInt()).nome;
    }
    if (aba == Aba::Armaduras) {
        r.naoHumanoide = c.Tem(u"<NHM>");
        r.manopla = c.Tem(u"<MAN>");
    }
    if (armaduraOuEscudo)
        r.cravos = c.Tem(u"<CRV>");
    if ((aba == Aba::Armas || armaduraOuEscudo || aba == Aba::Maravilhosos) && c.Tem(u"<VLR>"))
        r.valorDiferenciado = c.Valor(u"<VLR>");

    if (comGrade || aba == Aba::Grimorios) {
        QString chab = c.Valor(u"<CHAB>");
        // Drops whatever follows at the next "<", so numbers belonging to a later tag are not read
        // as ability ids.
        if (aba == Aba::Grimorios && chab.contains(u'<'))
            chab = chab.left(chab.indexOf(u'<'));
        for (int id : IdsLista(chab)) {
            // Ids without a name in the database are left out, and a repeated ability is listed
            // once.
            const QString nome = d.HabilidadePorId(id).habilidade;
            if (!nome.isEmpty() && !r.habilidades.contains(nome))
                r.habilidades << nome;
        }
    }
    if (aba == Aba::Grimorios) {
        for (int id : IdsLista(c.Valor(u"<CADL>"))) {
            // Traps are looked up by item id, not among the abilities.
            const QString nome = d.NomeItem(id);
            if (!nome.isEmpty() && !r.armadilhas.contains(nome))
                r.armadilhas << nome;
        }
        if (c.Tem(u"<BC>")) {
            // The first character is the cover and the second the page: "23" gives cover 2 and
            // page 3.
            const QString bc = c.Apos(u"<BC>", 2);
            const QString capa = Uteis::DigitsOnly(bc.left(1));
            const QString pagina = Uteis::DigitsOnly(bc.mid(1, 1));
            // Missing or out-of-range values fall back to 0 for the cover and 4 for the page, so
            // "97" gives 0 and 4.
            r.capa = capa.isEmpty() || capa.toInt() > 5 ? 0 : capa.toInt();
            r.pagina = pagina.isEmpty() || pagina.toInt() > 4 ? 4 : pagina.toInt();
        }
    }
    if (comGrade)
        RestauraMagias(c, aba, d, r);
    // A potion, wand, scroll or casting reopens on its spell, class entry and caster level;
    // these tabs have no rows.
    if (umaMagia) {
        RestauraMagias(c, aba, d, r);
        // The rows are only a by-product here; magiaAtual is what these tabs use.
        r.magias.clear();
    }
    return r;
}

}

namespace Preco {

std::optional<Aba> EscolheAba(const QString &classificacao, const QString &nome)
{
    const QString &c = classificacao;
    if (c == QStringLiteral("Arma"))
        return Aba::Armas;
    if (c == QStringLiteral("Munição"))
        return Aba::Municoes;
    // A partial match, so "Armadura Leve" and the other weight classes all land here; the
    // neighbouring classification tests need the exact text.
    if (c.contains(QStringLiteral("Armadu")))
        return Aba::Armaduras;
    if (c == QStringLiteral("Escudo"))
        return Aba::Escudos;
    // The name tests must stay above the "Mágico" one, or a spellbook with that classification
    // would open as a wondrous item. They stay below the weapon, armour and shield tests, so a
    // sword with such a word in its name is still a weapon.
    if (nome.contains(QStringLiteral("Grimó")))
        return Aba::Grimorios;
    if (nome.contains(QStringLiteral("Pergami")))
        return Aba::Pergaminhos;
    if (nome.contains(QStringLiteral("Conjuração")))
        return Aba::Conjuracao;
    if (c == QStringLiteral("Mágico") || c == QStringLiteral("Anel Mágico"))
        return Aba::Maravilhosos;
    if (c == QStringLiteral("Bastão Mágico"))
        return Aba::Bastoes;
    if (c == QStringLiteral("Cajado Mágico"))
        return Aba::Cajados;
    if (c == QStringLiteral("Poção Mágica"))
        return Aba::Pocoes;
    if (c == QStringLiteral("Varinha"))
        return Aba::Varinhas;
    return std::nullopt;
}

TAjudaAba AjudaAba(Aba aba, const QString &nome)
{
    // There is no default label, so a compiler that checks enum switches can point out a tab added
    // later and not handled here.
    switch (aba) {
    case Aba::Armas:
    case Aba::Municoes:
        return {QStringLiteral("161"), QStringLiteral("Criando Armas Mágicas")};
    case Aba::Armaduras:
    case Aba::Escudos:
        return {QStringLiteral("160"), QStringLiteral("Criando Armaduras Mágicas")};
    case Aba::Grimorios:
        return {QStringLiteral("170"), QStringLiteral("Criando Grimórios")};
    case Aba::Maravilhosos:
        // Rings share the wondrous items tab, so the item's name, not its classification, picks
        // their help page.
        return nome.contains(QStringLiteral("Anel")) ? TAjudaAba{QStringLiteral("163"), QStringLiteral("Criando Anéis")}
                                                     : TAjudaAba{QStringLiteral("167"), QStringLiteral("Criando Itens Maravilhosos")};
    case Aba::Bastoes:
        return {QStringLiteral("168"), QStringLiteral("Criando Bastões")};
    case Aba::Cajados:
        return {QStringLiteral("165"), QStringLiteral("Criando Cajados")};
    case Aba::Pocoes:
        return {QStringLiteral("162"), QStringLiteral("Criando Poções")};
    case Aba::Varinhas:
        return {QStringLiteral("166"), QStringLiteral("Criando Varinhas")};
    case Aba::Pergaminhos:
        return {QStringLiteral("164"), QStringLiteral("Criando Pergaminhos")};
    case Aba::Detalhes:
    case Aba::Conjuracao:
        break;
    }
    return {};
}

QString TipoEscolhaMagia(Aba aba)
{
    switch (aba) {
    case Aba::Armas:
        return QStringLiteral("Magia para Armas");
    case Aba::Municoes:
        return QStringLiteral("Magia para Munições");
    case Aba::Armaduras:
        return QStringLiteral("Magia para Armaduras");
    case Aba::Escudos:
        return QStringLiteral("Magia para Escudos");
    case Aba::Maravilhosos:
        return QStringLiteral("Magia para Itens");
    case Aba::Bastoes:
        return QStringLiteral("Magia para Bastões");
    case Aba::Cajados:
        return QStringLiteral("Magia para Cajados");
    case Aba::Pocoes:
        return QStringLiteral("Magia para Poções");
    case Aba::Varinhas:
        return QStringLiteral("Magia para Varinhas");
    case Aba::Pergaminhos:
        return QStringLiteral("Magia para Pergaminhos");
    case Aba::Conjuracao:
        return QStringLiteral("Magia para Conjuração");
    // Reached by the spellbook and breakdown tabs.
    default:
        return QString();
    }
}

}
