/*
 * Turns a weapon or ammunition choice into a price, a display name, a line-by-line breakdown and a
 * filled code struct, which Escreve then formats. One running price passes through the mundane
 * stages, is saved as the mundane value, and then takes the magic costs. The shared helpers append
 * to that price, the effective bonus, the name and the breakdown by reference, so the order of
 * calls is also the order of the text. The Normaliza functions return corrections to a choice, and
 * the calculators neither call nor apply them, so a caller that wants them must apply them first.
 */
#include "PrecoArma.h"
#include "PrecoComum.h"

#include "Numeros.h"
#include "RegrasPreco.h"
#include "Texto.h"
#include "TabelasRegras.h"

#include <cmath>

namespace Preco {

namespace Comum {

// Whole number of the digits of a text; the fallback when there are none.
int DigitosArma(const QString &texto, int seNada)
{
    // Nine digits at most always fit an int, so the conversion cannot overflow; longer runs lose
    // their tail.
    const QString d = Uteis::DigitsOnly(texto).left(9);
    return d.isEmpty() ? seNada : d.toInt();
}

// Reads a decimal with comma or point: "12,5" gives 12.5. Text that is not one number gives 0, and
// so does "1.234,5", which ends up with two points.
double NumeroArma(const QString &texto)
{
    bool ok = false;
    const double v = QString(texto).replace(u',', u'.').trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

QString NomeBase(const QString &item)
{
    // Cuts at the first parenthesis, so "Arco (curto)" becomes "Arco"; a name without one is just
    // trimmed.
    const qsizetype p = item.indexOf(u'(');
    return (p < 0 ? item : item.left(p)).trimmed();
}

// The grid's row of the spell being edited takes the controls' values.
void RefrescaLinha(IDadosPreco &d, TLinhaGrade &l, const TMagiaEditada &m, bool usos)
{
    // Rows are matched by spell name alone, so two rows with the same spell both take the edited
    // values.
    if (m.nome.isEmpty() || l[0] != m.nome)
        return;
    l[1] = m.classe;
    l[2] = m.nivel;
    if (usos)
        l[3] = m.ilimitado ? QStringLiteral("Ilimitado") : m.porDia + QStringLiteral("/dia");
    // Feats are kept in the row as id text because PrecificaMagia reads them back as digits; an
    // unknown name becomes empty, which reads as no feat.
    const auto id = [&](const QString &nome) {
        if (nome.isEmpty())
            return QString();
        const int t = d.Talento(nome).id;
        return t > 0 ? QString::number(t) : QString();
    };
    l[4] = id(m.meta1);
    // The second feat is dropped when the first did not resolve, since a metamagic group counts
    // only with its first feat set.
    l[5] = l[4].isEmpty() ? QString() : id(m.meta2);
}

// Reads a row by column: 0 spell name, 1 class and circle, 2 caster level, 3 uses, 4 and 5
// metamagic feat ids. The price is circle times caster level times a rate for the kind of use,
// plus the spell's own gold and XP costs; the result also carries the code entry and the breakdown
// lines.
TMagiaPrecificada PrecificaMagia(IDadosPreco &d, const TLinhaGrade &l, ModoMagia modo)
{
    TMagiaPrecificada r;
    const TMagia m = d.Magia(l[0]);
    r.nome = l[0];
    const double c = DigitosArma(m.custoPO, 0);
    double x = NumeroArma(m.compXP);
    const int nivel = DigitosArma(l[2], 1);
    int circulo = DigitosArma(l[1], 1);
    r.meta.idMagia = m.id;
    const int t1 = DigitosArma(l[4], 0);
    if (t1 > 0) {
        r.meta.talento1 = t1;
        // Metamagic raises the circle used for the price and for the epic test below, while the
        // breakdown goes on showing the circle as written in the row.
        circulo += ValorENM(d.TalentoPorId(t1).beneficios);
        const int t2 = DigitosArma(l[5], 0);
        if (t2 > 0) {
            r.meta.talento2 = t2;
            circulo += ValorENM(d.TalentoPorId(t2).beneficios);
        }
    }
    // Circle 0 counts as one half, otherwise the spell would cost nothing: at caster level 1, a
    // single charge is 0.5 * 1 * 15 = 7.5.
    const double s = circulo == 0 ? 0.5 : circulo;
    r.entrada.idMagia = m.id;
    r.entrada.nivel = nivel;
    r.entrada.idClasse = d.ClassePorAbrev(AbrevEntrada(l[1]));
    double preco = 0;
    if (modo == ModoMagia::UmaCarga) {
        r.entrada.uso = TUso{TUso::Uma, 1};
        if (c > 0)
            r.linhas += QStringLiteral("\rCusto em PO da Magia: ") + Valor2(c);
        if (x > 0) {
            // Scaled in place, so the sum below adds x as it is. Circle 3 at caster level 5 with
            // no component costs gives 3 * 5 * 15 = 225.
            x *= 5;
            r.linhas += QStringLiteral("\rCusto em XP da Magia * 5: ") + Valor2(x);
        }
        preco = s * nivel * 15 + x + c;
    } else {
        const QString usos = l[3];
        const bool porDia = usos.contains(QStringLiteral("/dia"));
        // A bare count of charges; empty counts as 50.
        bool contagem = true;
        // One character that is not a digit ends the count reading, so "3/dia" is no charge count;
        // empty text stays a count.
        for (QChar ch : usos)
            contagem = contagem && ch.isDigit();
        // These starting values are the unlimited rate: 2000 per circle and level, gold costs
        // taken 100 times and XP costs 500 times, which is 100 uses at 5 gp per XP. The branches
        // below replace them for daily uses and charges.
        double fator = 2000, mult = 1;
        QString rotulo = QStringLiteral("100");
        double vezes = 100, vezesXP = 500;
        if (porDia) {
            const int n = DigitosArma(usos, 5);
            // A daily use is spoken: the command word's rate, as rods and wondrous items.
            fator = 1800;
            // Five uses a day is the full rate. Circle 3 at caster level 5, three times a day: 3 *
            // 5 * 1800 * 0.6 = 16200. The rounding below touches the text, not the price.
            mult = n / 5.0;
            if (mult != 1)
                r.linhas += QStringLiteral("\rModificador de Uso Por Dia: Preço * ") + NumeroCurto(std::round(mult * 100) / 100);
            r.entrada.uso = TUso::porDia(n);
        } else if (contagem) {
            const int n = DigitosArma(usos, 50);
            // 750 is the rate for fifty charges and shrinks or grows with the count: 20 charges
            // give 300.
            fator = 750.0 * n / 50;
            r.entrada.uso = TUso::cargas(n);
        } else {
            // "Ilimitado" (and any text the tab cannot write) prices as unlimited use.
            r.entrada.uso = TUso::semLimite();
        }
        if (porDia || contagem) {
            // Daily uses charge component costs as fifty uses, whatever the daily number; charges
            // use their real count. XP keeps 5 gp a point: 20 charges give 250 * 20 / 50 = 100
            // times the XP cost.
            const int n = contagem ? DigitosArma(usos, 50) : 50;
            rotulo = usos;
            vezes = n;
            vezesXP = 250.0 * n / 50;
        }
        if (c > 0) {
            r.linhas += QStringLiteral("\rCusto em PO da Magia * ") + rotulo + QStringLiteral(": ") + Valor2(c * vezes);
        }
        if (x > 0)
            r.linhas += QStringLiteral("\rCusto em XP da Magia * 5 * ") + rotulo + QStringLiteral(": ") + Valor2(x * vezesXP);
        preco = s * nivel * fator * mult + (x > 0 ? x * vezesXP : 0) + (c > 0 ? c * vezes : 0);
    }
    // Tested after metamagic, so a circle 8 spell raised by 2 is epic. The factor of ten covers
    // the whole price, component costs included.
    const bool epico = circulo > 9;
    if (epico)
        preco *= 10;
    r.preco = preco;
    r.linhas += QStringLiteral("\rMagia: ") + l[0] + (epico ? QStringLiteral(" (Épico) ") : QStringLiteral(" ")) + l[1]
        + QStringLiteral(" NC: ") + QString::number(nivel) + QStringLiteral("º ") + Valor2(preco) + QStringLiteral(" PO");
    if (modo == ModoMagia::UmaCarga)
        r.linhas += QStringLiteral("\rOs Custos foram baseados em uma única Carga");
    return r;
}

// Checks one choice and returns the fields that must change; melhoria stays unset when the choice
// can stand. The scale here is the choice's: 0 plain, 1 masterwork, 2 is +1, one above the bonus
// kept in the code structs.
TCorrecao Normaliza(IDadosPreco &d, int idItem, const QString &material, int melhoria, bool temLinhas, const QString &alertaHab,
                    const QString &alertaMat)
{
    TCorrecao c;
    const TItemBase item = d.Item(idItem);
    const QString proprio = item.material.trimmed();
    QString mat = material;
    if (!proprio.isEmpty() && !mat.isEmpty()) {
        // The item's material field may hold an id or a plain name; when no material has that id,
        // the text itself serves as the name.
        const TMaterial pm = d.MaterialPorId(DigitosArma(proprio, 0));
        const QString nomeProprio = pm.id > 0 ? pm.nome : proprio;
        if (mat != nomeProprio) {
            c.erros << QStringLiteral("Não é possível alterar o material de itens com material já especificado");
            c.material = nomeProprio;
            mat = nomeProprio;
        }
    }
    int mag = melhoria;
    // Runs before the masterwork test so that abilities on a plain item lift it straight to +1,
    // and the material rule then finds nothing left to raise or report.
    if (mag < 2 && temLinhas) {
        mag = 2;
        c.alertas << alertaHab;
    }
    // The item's own material is no choice: it asks for no masterwork of its own.
    if (proprio.isEmpty() && !mat.isEmpty() && mag < 1) {
        mag = 1;
        c.alertas << alertaMat;
    }
    if (mag != melhoria)
        c.melhoria = mag;
    return c;
}

// Reads the field the same way as Normaliza, so the breakdown and the correction show the same
// material name.
QString NomeMaterialProprio(IDadosPreco &d, const QString &proprio)
{
    const TMaterial pm = d.MaterialPorId(DigitosArma(proprio, 0));
    return pm.id > 0 ? pm.nome : proprio;
}

// The weapon section of a material's benefit text; nothing when it has none.
QString BeneficiosArma(const QString &beneficios)
{
    const qsizetype a = beneficios.indexOf(QStringLiteral("<ARM>"));
    if (a < 0)
        return QString();
    // Skips the five characters of the tag; the section runs to the next semicolon, or to the end
    // of the text if there is none.
    const QString resto = beneficios.mid(a + 5);
    const qsizetype f = resto.indexOf(u';');
    return f < 0 ? resto : resto.left(f);
}

// Tries a row as an ability of the given type. False means it is none and nothing was touched, so
// the caller may treat the row as a spell. A flat cost goes into p at once, while a bonus only
// raises b, which the caller prices after all rows are read.
bool LinhaHabilidade(IDadosPreco &d, const QString &tipo, TLinhaGrade &l, QString &nome, QString &detalhe, double &p, int &b,
                     QList<int> &ids)
{
    const THabilidade h = d.Habilidade(tipo, l[0]);
    if (h.id <= 0)
        return false;
    if (!h.renomear.isEmpty())
        nome += u' ' + h.renomear;
    ids << h.id;
    const QString custo = Uteis::DigitsOnly(h.custo).left(9);
    if (!custo.isEmpty()) {
        detalhe += u'\r' + l[0] + u' ' + custo + QStringLiteral(" PO");
        p += custo.toInt();
        l[1] = Valor2(custo.toInt());
    }
    // Two digits cap a single ability at +99. When an ability has both a cost and a bonus, the
    // bonus is what the row ends up showing.
    const QString bonus = Uteis::DigitsOnly(h.bonus).left(2);
    if (!bonus.isEmpty()) {
        detalhe += u'\r' + l[0] + QStringLiteral(" Custo Bônus +") + bonus;
        b += bonus.toInt();
        l[1] = QStringLiteral("Bônus +");
        l[2] = bonus;
    }
    return true;
}

// Adds a spell row to the code lists, name, breakdown and price together, so the four stay in
// step; the metamagic group is recorded only with a first feat.
void AcrescentaMagia(IDadosPreco &d, const TLinhaGrade &l, ModoMagia modo, QList<TEntradaMagia> &magias,
                     QList<TGrupoMeta> &metamagia, QString &nome, QString &detalhe, double &p)
{
    const TMagiaPrecificada m = PrecificaMagia(d, l, modo);
    magias << m.entrada;
    if (m.meta.talento1 > 0)
        metamagia << m.meta;
    nome += QStringLiteral(" de ") + l[0];
    detalhe += m.linhas;
    p += m.preco;
}

QString LinhasFinais(int b, int melhoria, const std::function<double(int)> &precoMelhoria, double p, double mundano,
                     const QString &tempo)
{
    QString r;
    // Shown only when abilities push the bonus beyond the enhancement; an enhancement that is epic
    // by itself already has its own epic line.
    if (MelhoriaEpica(b, melhoria) && b > melhoria)
        r += LinhaEpica(b, precoMelhoria(b));
    // Abilities cost the difference between two prices: with +1 enhancement and effective bonus 3,
    // the price of 3 minus the price of 1.
    if (b > std::max(melhoria, 0))
        r += QStringLiteral("\rCusto das Habilidades ")
            + QString::number(qint64(precoMelhoria(b) - (melhoria > 0 ? precoMelhoria(melhoria) : 0))) + QStringLiteral(" PO");
    if (b > 0)
        r += LinhasCriacao(p, mundano, tempo);
    return r;
}

QString LinhaEpica(int bonus, double preco)
{
    return QStringLiteral("\rBônus Efetivo (Épico)+") + QString::number(bonus) + u' ' + QString::number(qint64(preco)) + QStringLiteral(" PO");
}

// Time and cost come from the magic part alone: a price of 8315 with a mundane value of 315 leaves
// 8000, so crafting costs 4000.
QString LinhasCriacao(double p, double mundano, const QString &tempo)
{
    return QStringLiteral("\r\rCriação:\r") + tempo + TextoDias(DiasCriacao(p - mundano)) + QStringLiteral("\rCusto de Criação: ")
        + Valor2((p - mundano) / 2) + QStringLiteral(" PO\rTalento Necessário para Criação: Criar Armaduras e Armas Mágicas.");
}

}

namespace {
// A material id compared with the one the rules database returns; it decides the enchanting
// surcharge for weapons and ammunition and must match that table.
constexpr int kFerroFrio = 3;
}

TCorrecao NormalizaARM(IDadosPreco &d, const TEscolhaArma &e)
{
    TCorrecao k = Comum::Normaliza(d, e.idItem, e.material, e.melhoria, !e.linhas.isEmpty(),
                                   QStringLiteral("Só é possível inserir habilidades em armas mágicas"),
                                   QStringLiteral("Armas de Materiais Especiais são Obras-Prima"));
    // A special material makes both heads masterwork; the first head's alert says it.
    const TItemBase item = d.Item(e.idItem);
    const bool dupla = item.categoria.compare(QStringLiteral("Dupla"), Qt::CaseInsensitive) == 0;
    // Abilities on the second head ask for a magic head of its own: one "like the first"
    // takes the first's bonus (at least +1), a plain or masterwork one becomes +1.
    if (dupla && !e.habilidades2.isEmpty() && e.melhoria2 < 2) {
        // Uses the first head's bonus after its own correction, so a first head just raised to +1
        // counts as magic. With the first at 4, a second head set to follow it also gets 4; with
        // the first at 0 it gets 2.
        const int primeira = k.melhoria.value_or(e.melhoria);
        k.melhoria2 = e.melhoria2 < 0 ? std::max(2, primeira) : 2;
        // A head like a magic first one was magic already: it only takes the bonus as its own.
        if (!(e.melhoria2 < 0 && primeira >= 2)
            && !k.alertas.contains(QStringLiteral("Só é possível inserir habilidades em armas mágicas")))
            k.alertas << QStringLiteral("Só é possível inserir habilidades em armas mágicas");
        // The second head is now at least +1, so the masterwork rule below could not raise it
        // further.
        return k;
    }
    // In effect this is a second head chosen as plain, value 0. A negative value follows the first
    // head, which Normaliza has already handled.
    if (e.melhoria2 >= 0 && e.melhoria2 < 1 && !e.material.isEmpty() && item.material.trimmed().isEmpty() && dupla)
    {
        k.melhoria2 = 1;
        if (k.alertas.isEmpty())
            k.alertas << QStringLiteral("Armas de Materiais Especiais são Obras-Prima");
    }
    return k;
}

TCorrecao NormalizaMUN(IDadosPreco &d, const TEscolhaMunicao &e)
{
    return Comum::Normaliza(d, e.idItem, e.material, e.melhoria, !e.linhas.isEmpty(),
                     QStringLiteral("Só é possível inserir habilidades em Munições mágicas"),
                     QStringLiteral("Munições de Materiais especiais são Obra-Prima"));
}

// Builds the price in a fixed order: size, strength rating, masterwork, material, then magic. A
// material choice is ignored when the item has its own, and second-head abilities are ignored
// unless that head has a bonus.
TResultadoPreco CalculaARM(IDadosPreco &d, const TEscolhaArma &e)
{
    TResultadoPreco r;
    const TItemBase item = d.Item(e.idItem);
    const QString proprio = item.material.trimmed();
    const bool temProprio = !proprio.isEmpty();
    const bool dupla = item.categoria.compare(QStringLiteral("Dupla"), Qt::CaseInsensitive) == 0;
    const int cabecas = dupla ? 2 : 1;
    // Each head of a double weapon is made masterwork and enchanted on its own: with a
    // second head of its own, each is priced for itself; otherwise both carry the first's.
    const bool separadas = dupla && e.melhoria2 >= 0;
    // Choices count one above the bonus, so 0, 1 and 2 become -1, 0 and 1. Without a second head
    // of its own this stays -1, which keeps every second-head step below from running.
    const int melhoria2 = separadas ? e.melhoria2 - 1 : -1;
    // Multiplies the first head's bonus price: 2 when a double weapon shares it, 1 when each head
    // is priced alone.
    const int cabecasMelhoria = separadas ? 1 : cabecas;
    QString nome = Comum::NomeBase(item.item);
    double p = Comum::NumeroArma(item.valor);
    double w = Comum::NumeroArma(item.peso);
    const int melhoria = e.melhoria - 1;
    TCodigoArma &cod = r.arma;
    // Clamped because the size is used below to look up the size list and the size factors.
    cod.tamanho = qBound(0, e.tamanho, 9);
    cod.melhoria = melhoria;
    if (separadas)
        cod.melhoria2 = melhoria2;
    cod.valorDiferenciado = e.valorDiferenciado;
    QString detalhe;

    // Size: the damage die for the material's category, price and weight factors.
    QString dano = item.qtdd.trimmed() + item.dano.trimmed();
    if (item.tamanho != Tamanhos().value(cod.tamanho)) {
        // An empty result keeps the item's own die, so the material category below still has
        // something to read.
        const QString novo = Uteis::DamageBySize(item.qtdd, item.dano, item.tamanho, Tamanhos().value(cod.tamanho));
        if (!novo.isEmpty())
            dano = novo;
    }
    const TFatorTamanho f = FatorTamanhoArma(item.tamanho, cod.tamanho);
    p *= f.preco;
    w *= f.peso;

    // Composite bow: the rules' 100 gp a point on a longbow, 75 on a shortbow.
    QString linhaReforco;
    if (e.reforco > 0) {
        // Only these two item ids charge for the rating: +3 adds 300 on the first and 225 on the
        // second.
        const double taxa = e.idItem == 766 ? 100 : e.idItem == 764 ? 75 : 0;
        if (taxa > 0) {
            p += taxa * e.reforco;
            linhaReforco = QStringLiteral("\rReforçado + ") + QString::number(e.reforco) + QStringLiteral("  +")
                + NumeroCurto(taxa * e.reforco) + QStringLiteral(" PO");
        }
        cod.reforco = e.reforco;
        nome += QStringLiteral(" Reforçado +") + QString::number(e.reforco);
    }

    // Masterwork: both heads of a double weapon, or each head made so.
    const double obraPrima = 300.0 * (separadas ? (e.melhoria >= 1) + (melhoria2 >= 0) : cabecas);
    // A double weapon sharing its quality pays 600; with separate heads, a masterwork first and a
    // plain second pay 300. An item with its own material keeps its listed price.
    if ((e.melhoria >= 1 || melhoria2 >= 0) && !temProprio) {
        p += obraPrima;
        detalhe = QStringLiteral("Versão Obra-Prima da Arma: ") + NumeroCurto(p) + QStringLiteral(" PO");
    } else if (!temProprio && nome.contains(QStringLiteral("Obra"))) {
        detalhe = QStringLiteral("Versão Obra-Prima da Arma: ") + NumeroCurto(p) + QStringLiteral(" PO");
    } else if (temProprio) {
        detalhe = QStringLiteral("Versão Obra-Prima da Arma de ") + Comum::NomeMaterialProprio(d, proprio) + QStringLiteral(": ")
            + NumeroCurto(p) + QStringLiteral(" PO");
    }
    // Added only now because the branches above assign the text instead of appending, and would
    // erase it. The price they show already includes the rating.
    detalhe += linhaReforco;

    // Special material.
    int idMaterial = 0;
    if (!temProprio && !e.material.isEmpty()) {
        const TMaterial m = d.Material(e.material);
        idMaterial = m.id;
        cod.idMaterial = m.id;
        cod.itensMaterial = Comum::BeneficiosArma(m.beneficios);
        if (!m.renomear.isEmpty())
            nome += u' ' + m.renomear;
        // A price per weight reads the item's normal weight (darkwood: 10 gp a pound of it).
        const double pesoNormal = w;
        w = PesoMaterial(w, m.peso);
        const QString regra = RegraMaterialArma(m.preco, item.categoria);
        // Takes the die after resizing, so a material priced by damage follows the chosen size;
        // the size step has to come first.
        const TRegraMaterial rm = LeRegraMaterial(regra, regra.isEmpty() ? QString() : CategoriaDano(regra, dano));
        const QString rotulo = QStringLiteral("\rMaterial: ") + e.material + u' ';
        switch (rm.tipo) {
        case TRegraMaterial::Categoria:
            p += rm.montante;
            detalhe += rotulo + NumeroCurto(rm.montante) + QStringLiteral(" PO");
            break;
        case TRegraMaterial::FX:
            p += rm.montante * FatorFX(cod.tamanho);
            detalhe += rotulo + NumeroCurto(rm.montante) + QStringLiteral(" PO");
            break;
        case TRegraMaterial::KG:
            // This weight already carries the size factor but not the material's reduction: 10 gp
            // on 8 pounds is 80.
            p += rm.montante * pesoNormal;
            detalhe += rotulo + NumeroCurto(rm.montante * pesoNormal) + QStringLiteral(" PO");
            break;
        case TRegraMaterial::X2: {
            detalhe += rotulo + NumeroCurto(p - obraPrima) + QStringLiteral(" PO");
            bool numero = false;
            const int magico = item.magico.toInt(&numero);
            if (numero && magico != 0) {
                bool ok = false;
                const double v = item.valor.mid(std::max<qsizetype>(0, item.valor.size() - 3), 3).toDouble(&ok);
                p += (ok ? v : 300) - obraPrima;
            } else if (e.melhoria > 0 || item.magico == QLatin1String("OP")) {
                // Doubles the weapon but not its masterwork part: 15 + 300 = 315 gives 2 * 315 -
                // 300 = 330, that is 30 + 300.
                p = 2 * p - obraPrima;
            } else {
                p = 2 * p;
            }
            break;
        }
        case TRegraMaterial::Nenhuma:
            break;
        }
        if (rm.semValor)
            detalhe += u'\r' + NotaRegraSemValor(e.material);
    }
    // Everything added from here on counts as magic and enters the crafting time and cost, so any
    // new mundane cost must go above this line.
    const double mundano = p;
    // Heads that differ are both named, as in "+2/Obra-Prima"; equal ones fall through to the
    // single form.
    if (separadas && melhoria2 != melhoria) {
        const auto ponta = [](int m) {
            return m < 0 ? QStringLiteral("Comum") : m == 0 ? QStringLiteral("Obra-Prima") : QStringLiteral("+") + QString::number(m);
        };
        nome += u' ' + ponta(melhoria) + u'/' + ponta(melhoria2);
    } else if (e.melhoria == 1) {
        nome += QStringLiteral(" Obra-Prima");
    } else if (melhoria > 0) {
        nome += QStringLiteral(" +") + QString::number(melhoria);
    }

    const auto precoMelhoria = [&](int b) { return PrecoMelhoria(b, 2000, melhoria) * cabecasMelhoria; };
    if (melhoria > 0) {
        detalhe += (MelhoriaEpica(melhoria, melhoria) ? QStringLiteral("\rBônus de Melhoria (Épico)+")
                                                      : QStringLiteral("\rBônus de Melhoria +"))
            + QString::number(melhoria) + u' ' + QString::number(qint64(precoMelhoria(melhoria))) + QStringLiteral(" PO");
        if (dupla && !separadas)
            detalhe += QStringLiteral("\rArma Dupla: a melhoria vale para as duas pontas e é cobrada para cada uma");
    }
    double precoPonta2 = 0;
    if (melhoria2 > 0) {
        // Kept apart from p until the end, because abilities on this head may replace it with the
        // price of a higher bonus.
        precoPonta2 = PrecoMelhoria(melhoria2, 2000, melhoria2);
        detalhe += (MelhoriaEpica(melhoria2, melhoria2) ? QStringLiteral("\rSegunda Ponta: Bônus de Melhoria (Épico)+")
                                                        : QStringLiteral("\rSegunda Ponta: Bônus de Melhoria +"))
            + QString::number(melhoria2) + u' ' + QString::number(qint64(precoPonta2)) + QStringLiteral(" PO");
    }
    // Cold iron costs 2,000 gp more to enchant, once per weapon.
    if ((melhoria > 0 || melhoria2 > 0) && idMaterial == kFerroFrio) {
        detalhe += QStringLiteral("\rCusto Adicional do Ferro-Frio 2000 PO");
        // Added after the mundane value was saved, so it counts toward crafting.
        p += 2000;
    }

    // Abilities and spells, top to bottom.
    int b = std::max(melhoria, 0);
    const QString tipo = item.base == QLatin1String("CC") || item.base == QLatin1String("TQ") ? QStringLiteral("Arma CC")
                                                                                              : QStringLiteral("Arma AD");
    // Works on a copy: the rows return with their cost columns filled in, and the caller's choice
    // stays unchanged.
    r.linhas = e.linhas;
    if (!r.linhas.isEmpty())
        detalhe += QStringLiteral("\r\rHabilidades:");
    for (TLinhaGrade &l : r.linhas) {
        if (Comum::LinhaHabilidade(d, tipo, l, nome, detalhe, p, b, cod.habilidades))
            continue;
        // Must come before pricing, so the spell being edited is priced from the controls and not
        // from the row's older values.
        Comum::RefrescaLinha(d, l, e.magia, true);
        Comum::AcrescentaMagia(d, l, Comum::ModoMagia::Usos, cod.magias, cod.metamagia, nome, detalhe, p);
    }

    // The second head's own abilities price with its bonus, as a weapon of its own.
    if (melhoria2 > 0 && !e.habilidades2.isEmpty()) {
        int b2 = melhoria2;
        QString nome2;
        detalhe += QStringLiteral("\r\rSegunda Ponta: Habilidades:");
        for (const QString &h : e.habilidades2) {
            // A throwaway row, since these abilities are given by name alone; the cost columns
            // written to it are dropped. A name that is no ability of this type adds nothing, as
            // spells are not tried here.
            TLinhaGrade l{h};
            Comum::LinhaHabilidade(d, tipo, l, nome2, detalhe, p, b2, cod.habilidades2);
        }
        if (!nome2.trimmed().isEmpty())
            nome += QStringLiteral(" (Segunda Ponta:") + nome2 + u')';
        if (b2 > melhoria2) {
            const double total = PrecoMelhoria(b2, 2000, melhoria2);
            detalhe += QStringLiteral("\rSegunda Ponta: Custo das Habilidades ") + QString::number(qint64(total - precoPonta2))
                + QStringLiteral(" PO");
            // Replaces the plain enhancement price with the price of the full bonus, while the
            // line above shows just the difference.
            precoPonta2 = total;
        }
    }

    // The enhancement line above only displayed its price. It enters the total here, once, with
    // the abilities' bonuses included.
    if (b > 0)
        p += precoMelhoria(b);
    p += precoPonta2;
    // May be negative: "-500" lowers the price. Text that is not a plain number changes nothing.
    if (const std::optional<double> v = ValorDiferenciado(e.valorDiferenciado); v && *v != 0)
        p += *v;
    detalhe += Comum::LinhasFinais(b, melhoria, precoMelhoria, p, mundano, QStringLiteral("Tempo para Criar Arma Mágica: "));
    // The final lines look at the first head's bonus; this gives a weapon enchanted on its second
    // head alone its crafting lines, without printing them twice.
    if (b <= 0 && melhoria2 > 0)
        detalhe += Comum::LinhasCriacao(p, mundano, QStringLiteral("Tempo para Criar Arma Mágica: "));

    r.preco = p;
    r.mundano = mundano;
    r.nome = Uteis::ProperCase(nome);
    // Written last, since every stage above fills a part of the struct.
    r.codigo = Escreve(cod);
    r.detalhe = detalhe;
    return r;
}

// Follows the weapon's order of stages for a single piece, without size, strength rating or second
// head. Spells are priced as one charge, since the piece carries a single use.
TResultadoPreco CalculaMUN(IDadosPreco &d, const TEscolhaMunicao &e)
{
    TResultadoPreco r;
    const TItemBase item = d.Item(e.idItem);
    const QString proprio = item.material.trimmed();
    const bool temProprio = !proprio.isEmpty();
    QString nome = Comum::NomeBase(item.item);
    double p = Comum::NumeroArma(item.valor);
    const double w = Comum::NumeroArma(item.peso);
    const int melhoria = e.melhoria - 1;
    TCodigoMunicao &cod = r.municao;
    cod.melhoria = melhoria;
    QString detalhe;

    if (e.melhoria >= 1 && !temProprio) {
        // One piece of fifty: 300 / 50 = 6.
        p += 6;
        detalhe = QStringLiteral("Versão Obra-Prima da Munição: ") + NumeroCurto(p) + QStringLiteral(" PO");
    } else if (!temProprio && nome.contains(QStringLiteral("Obra"))) {
        detalhe = QStringLiteral("Versão Obra-Prima da Munição: ") + NumeroCurto(p) + QStringLiteral(" PO");
    } else if (temProprio) {
        detalhe = QStringLiteral("Versão Obra-Prima da Munição de ") + Comum::NomeMaterialProprio(d, proprio) + QStringLiteral(": ")
            + NumeroCurto(p) + QStringLiteral(" PO");
    }

    int idMaterial = 0;
    if (!temProprio && !e.material.isEmpty()) {
        const TMaterial m = d.Material(e.material);
        idMaterial = m.id;
        cod.idMaterial = m.id;
        if (!m.renomear.isEmpty())
            nome += u' ' + m.renomear;
        const TRegraMaterial rm = LeRegraMaterial(RegraSecao(m.preco, {QStringLiteral("MUN"), QStringLiteral("ALL")}));
        const QString rotulo = QStringLiteral("\rMaterial: ") + e.material + u' ';
        // Only flat and per-weight rules charge for ammunition; other kinds add neither price nor
        // text. The flat amount is taken unscaled, as there is no size here.
        if (rm.tipo == TRegraMaterial::FX) {
            p += rm.montante;
            detalhe += rotulo + NumeroCurto(rm.montante) + QStringLiteral(" PO");
        } else if (rm.tipo == TRegraMaterial::KG) {
            p += rm.montante * w;
            detalhe += rotulo + NumeroCurto(rm.montante * w) + QStringLiteral(" PO");
        }
        if (rm.semValor && (rm.tipo == TRegraMaterial::FX || rm.tipo == TRegraMaterial::KG))
            detalhe += u'\r' + NotaRegraSemValor(e.material);
    }
    const double mundano = p;
    if (e.melhoria == 1)
        nome += QStringLiteral(" Obra-Prima");
    else if (melhoria > 0)
        nome += QStringLiteral(" +") + QString::number(melhoria);

    // The weapon's base of 2000 shared among fifty pieces gives 40.
    const auto precoMelhoria = [melhoria](int b) { return PrecoMelhoria(b, 40, melhoria); };
    if (melhoria > 0) {
        detalhe += (MelhoriaEpica(melhoria, melhoria) ? QStringLiteral("\rBônus de Melhoria (Épico)+")
                                                      : QStringLiteral("\rBônus de Melhoria +"))
            + QString::number(melhoria) + u' ' + QString::number(qint64(precoMelhoria(melhoria))) + QStringLiteral(" PO");
        // The weapon's 2,000 gp for enchanting cold iron, for one piece of fifty.
        if (idMaterial == kFerroFrio) {
            detalhe += QStringLiteral("\rCusto Adicional do Ferro-Frio 40 PO");
            p += 40;
        }
    }

    int b = std::max(melhoria, 0);
    r.linhas = e.linhas;
    if (!r.linhas.isEmpty())
        detalhe += QStringLiteral("\r\rHabilidades:");
    for (TLinhaGrade &l : r.linhas) {
        if (Comum::LinhaHabilidade(d, QStringLiteral("Arma AD"), l, nome, detalhe, p, b, cod.habilidades))
            continue;
        // False leaves the uses column alone, since single-charge pricing does not read it.
        Comum::RefrescaLinha(d, l, e.magia, false);
        Comum::AcrescentaMagia(d, l, Comum::ModoMagia::UmaCarga, cod.magias, cod.metamagia, nome, detalhe, p);
    }
    if (b > 0)
        p += precoMelhoria(b);
    detalhe += Comum::LinhasFinais(b, melhoria, precoMelhoria, p, mundano, QStringLiteral("Tempo para Criar Munição Mágica: "));

    r.preco = p;
    r.mundano = mundano;
    r.nome = Uteis::ProperCase(nome);
    r.codigo = Escreve(cod);
    r.detalhe = detalhe;
    return r;
}

}
