/*
 * Prices a suit of armour or a shield in one pass, with a small table of texts and amounts
 * standing in for the differences between them. A running price starts from the item scaled by
 * size and takes on masterwork, spikes, gauntlet and material. That sum is kept as the mundane
 * price before anything magical is added. The grid rows then add abilities and spells and raise
 * the effective bonus, which is priced once after the last row. NormalizaARD is meant to run
 * first, since CalculaARD takes its choices as they come and raises no alerts.
 */
#include "PrecoArmadura.h"

#include "Numeros.h"
#include "PrecoComum.h"
#include "RegrasPreco.h"
#include "Texto.h"

namespace Preco {

namespace {

// Where a shield differs from a suit of armour.
struct TPerfilDefesa {
    const char *alertaHab, *alertaMat;
    const char *obraPrima, *obraPrimaDe;
    double cravos;
    const char *linhaCravos;
    const char *tipoHabilidade;
    const char *tempo;
};

// The two profiles are static, so the returned reference stays valid. Their texts are UTF-8 bytes
// and must go through QString::fromUtf8 to keep the accents.
const TPerfilDefesa &PerfilDefesa(bool escudo)
{
    static const TPerfilDefesa armadura{"Só é possível inserir habilidades em Armaduras mágicas",
                                        "Armaduras de Materiais Especiais são Obra-Prima",
                                        "Versão Obra-Prima da Armadura: ",
                                        "Versão Obra-Prima da Armadura de ",
                                        50,
                                        "Cravos +50 PO",
                                        "Armadura",
                                        "Tempo para Criar Armadura Mágica: "};
    static const TPerfilDefesa deEscudo{"Só é possível inserir habilidades em Escudos mágicos",
                                        "Escudos de Materiais especiais são Obra-Prima",
                                        "Versão Obra-Prima do Escudo: ",
                                        "Versão Obra-Prima do Escudo de ",
                                        10,
                                        "Cravos +10 PO",
                                        "Escudo",
                                        "Tempo para Criar Escudo Mágico: "};
    return escudo ? deEscudo : armadura;
}

// The weight class's suffix ("L", "M", "P"); "" for anything else.
QString ClassePeso(const QString &classificacao)
{
    // The match is exact. An empty result later means that only the general "<ARD>" section of the
    // material is read and that no extra weight is added for the class.
    if (classificacao == QStringLiteral("Armadura Leve"))
        return QStringLiteral("L");
    if (classificacao == QStringLiteral("Armadura Média"))
        return QStringLiteral("M");
    if (classificacao == QStringLiteral("Armadura Pesada"))
        return QStringLiteral("P");
    return QString();
}

// A benefit section ("<ARD>", "<ARDL>" ...) of a material, up to its ";".
QString SecaoBeneficio(const QString &beneficios, const QString &tag)
{
    // The tag carries its closing ">", so looking for "<ARD>" does not stop at "<ARDL>". With the
    // tag "<ARDL>", a text "<ARDL>12;<ARDM>15;" gives "12"; a last section without ";" runs to the
    // end of the text.
    const qsizetype a = beneficios.indexOf(tag);
    if (a < 0)
        return QString();
    const QString resto = beneficios.mid(a + tag.size());
    const qsizetype f = resto.indexOf(u';');
    return f < 0 ? resto : resto.left(f);
}

// Both constants are compared with TMaterial::id, so they must follow the ids of the material
// table.
constexpr int kFerroFrioDefesa = 3;
constexpr int kMaterialPesoExtra = 91;

}

TCorrecao NormalizaARD(IDadosPreco &d, const TEscolhaArmadura &e)
{
    const TPerfilDefesa &perfil = PerfilDefesa(e.escudo);
    // The guards only need to know whether the grid has rows, not what they hold; the profile
    // supplies the wording for a suit or a shield.
    return Comum::Normaliza(d, e.idItem, e.material, e.melhoria, !e.linhas.isEmpty(), QString::fromUtf8(perfil.alertaHab),
                            QString::fromUtf8(perfil.alertaMat));
}

TResultadoPreco CalculaARD(IDadosPreco &d, const TEscolhaArmadura &e)
{
    const TPerfilDefesa &perfil = PerfilDefesa(e.escudo);
    TResultadoPreco r;
    const TItemBase item = d.Item(e.idItem);
    const QString proprio = item.material.trimmed();
    const bool temProprio = !proprio.isEmpty();
    // A shield gets no weight class, whatever its classification says.
    const QString classe = e.escudo ? QString() : ClassePeso(item.classificacao);
    QString nome = Comum::NomeBase(item.item);
    double p = Comum::NumeroArma(item.valor);
    double w = Comum::NumeroArma(item.peso);
    // From list index to bonus: 0 (none) becomes -1, 1 ("OP") becomes 0 and 2 becomes +1. Tests on
    // e.melhoria below therefore ask about masterwork, tests on melhoria about magic.
    const int melhoria = e.melhoria - 1;
    const bool naoHumanoide = e.naoHumanoide && !e.escudo;
    QString detalhe;

    // Size scales only the base price and weight. It has to come before the fixed sums, or the 150
    // of masterwork, the spikes and the gauntlet would be scaled too.
    const TFatorTamanho f = FatorTamanhoArmadura(e.tamanho, naoHumanoide);
    p *= f.preco;
    w *= f.peso;

    if (e.melhoria >= 1 && !temProprio) {
        p += 150;
        detalhe = QString::fromUtf8(perfil.obraPrima) + NumeroCurto(p) + QStringLiteral(" PO");
    } else if (!temProprio && nome.contains(QStringLiteral("Obra"))) {
        // The item is already masterwork by name, so its price is shown and the 150 is not charged
        // again.
        detalhe = QString::fromUtf8(perfil.obraPrima) + NumeroCurto(p) + QStringLiteral(" PO");
    } else if (temProprio) {
        detalhe = QString::fromUtf8(perfil.obraPrimaDe) + Comum::NomeMaterialProprio(d, proprio) + QStringLiteral(": ")
            + NumeroCurto(p) + QStringLiteral(" PO");
    }
    if (e.cravos) {
        p += perfil.cravos;
        detalhe += u'\r' + QString::fromUtf8(perfil.linhaCravos);
    }
    const bool manopla = e.manopla && !e.escudo;
    if (manopla) {
        p += 8;
        detalhe += QStringLiteral("\rManopla de Segurança +8 PO");
    }

    int idMaterial = 0;
    QString itensMaterial;
    // An item with a material of its own ignores the chosen one; idMaterial then stays 0 in the
    // code.
    if (!temProprio && !e.material.isEmpty()) {
        const TMaterial m = d.Material(e.material);
        idMaterial = m.id;
        if (!e.escudo)
            itensMaterial = SecaoBeneficio(m.beneficios, QStringLiteral("<ARD>"))
                + (classe.isEmpty() ? QString() : SecaoBeneficio(m.beneficios, QStringLiteral("<ARD") + classe + u'>'));
        if (!m.renomear.isEmpty())
            nome += u' ' + m.renomear;
        // A price per weight reads the item's normal weight (darkwood: 10 gp a pound of it).
        double pesoNormal = w;
        w = PesoMaterial(w, m.peso);
        // The extra goes on both weights, so a price per weight counts it as well. It is added
        // after PesoMaterial, which therefore does not reduce it.
        if (m.id == kMaterialPesoExtra) {
            const double extra = e.escudo || classe == QLatin1String("L") ? 0.9
                : classe == QLatin1String("M")                            ? 2.25
                : classe == QLatin1String("P")                            ? 4.5
                                                                          : 0;
            w += extra;
            pesoNormal += extra;
        }
        const QString regra = e.escudo ? RegraMaterialEscudo(m.preco) : RegraMaterialArmadura(m.preco, item.classificacao);
        const TRegraMaterial rm = LeRegraMaterial(regra);
        const QString rotulo = QStringLiteral("\rMaterial: ") + e.material + u' ';
        switch (rm.tipo) {
        case TRegraMaterial::FX:
            // A shield pays the flat amount at any size. A suit multiplies it by the size factor,
            // and size -1 (none) adds nothing.
            p += e.escudo ? rm.montante : rm.montante * (e.tamanho >= 0 ? FatorFX(e.tamanho) : 0);
            detalhe += rotulo + NumeroCurto(rm.montante) + QStringLiteral(" PO");
            break;
        case TRegraMaterial::KG:
            p += rm.montante * pesoNormal;
            detalhe += rotulo + NumeroCurto(rm.montante * pesoNormal) + QStringLiteral(" PO");
            break;
        case TRegraMaterial::X2:
            // The line is built before the doubling because it reads the undoubled price.
            detalhe += rotulo + NumeroCurto(p - 150) + QStringLiteral(" PO");
            p *= 2;
            break;
        default:
            break;
        }
        if (rm.semValor)
            detalhe += u'\r' + NotaRegraSemValor(e.material);
    }
    if (e.cravos)
        nome += QStringLiteral(" com cravos");
    if (e.melhoria == 1)
        nome += QStringLiteral(" Obra-Prima");
    else if (melhoria > 0)
        nome += QStringLiteral(" +") + QString::number(melhoria);
    // Taken after the material and before the first magical cost; LinhasFinais needs it beside the
    // full price.
    const double mundano = p;

    // Used for the detail line with the enhancement alone and at the end with the whole effective
    // bonus. The price is not added here, because a +1 with a +1 ability is priced as one +2, not
    // as two separate +1.
    const auto precoMelhoria = [melhoria](int b) { return PrecoMelhoria(b, 1000, melhoria); };
    if (melhoria > 0) {
        detalhe += (MelhoriaEpica(melhoria, melhoria) ? QStringLiteral("\rBônus de Melhoria (Épico)+")
                                                      : QStringLiteral("\rBônus de Melhoria +"))
            + QString::number(melhoria) + u' ' + QString::number(qint64(precoMelhoria(melhoria))) + QStringLiteral(" PO");
        // Cold iron costs 2,000 gp more to enchant, once per item.
        if (idMaterial == kFerroFrioDefesa) {
            detalhe += QStringLiteral("\rCusto Adicional do Ferro-Frio 2000 PO");
            p += 2000;
        }
    }

    // Without magic melhoria is -1 or 0, and the count of effective bonus must start at 0 for the
    // rows to add to.
    int b = std::max(melhoria, 0);
    QList<int> habilidades;
    QList<TEntradaMagia> magias;
    QList<TGrupoMeta> metamagia;
    r.linhas = e.linhas;
    if (!r.linhas.isEmpty())
        detalhe += QStringLiteral("\r\rHabilidades:");
    for (TLinhaGrade &l : r.linhas) {
        // Tried as an ability first; a row that is none is taken as a spell. The call updates
        // name, detail, price, bonus and ids through its references.
        if (Comum::LinhaHabilidade(d, QString::fromUtf8(perfil.tipoHabilidade), l, nome, detalhe, p, b, habilidades))
            continue;
        // The edited spell's controls must reach the row before it is priced, or the old cells
        // would be charged.
        Comum::RefrescaLinha(d, l, e.magia, true);
        Comum::AcrescentaMagia(d, l, Comum::ModoMagia::Usos, magias, metamagia, nome, detalhe, p);
    }
    if (b > 0)
        p += precoMelhoria(b);
    // Added after the mundane snapshot, so it raises the final price alone.
    if (const std::optional<double> v = ValorDiferenciado(e.valorDiferenciado); v && *v != 0)
        p += *v;
    detalhe += Comum::LinhasFinais(b, melhoria, precoMelhoria, p, mundano, QString::fromUtf8(perfil.tempo));

    // Just the struct of the priced kind is filled. Its melhoria keeps the shifted scale, with -1
    // for none and 0 for masterwork.
    if (e.escudo) {
        TCodigoEscudo &c = r.escudo;
        c.tamanho = e.tamanho;
        c.cravos = e.cravos;
        c.idMaterial = idMaterial;
        c.melhoria = melhoria;
        c.habilidades = habilidades;
        c.magias = magias;
        c.valorDiferenciado = e.valorDiferenciado;
        c.metamagia = metamagia;
        r.codigo = Escreve(c);
    } else {
        TCodigoArmadura &c = r.armadura;
        c.tamanho = e.tamanho;
        c.naoHumanoide = naoHumanoide;
        c.cravos = e.cravos;
        c.manopla = manopla;
        c.idMaterial = idMaterial;
        c.itensMaterial = itensMaterial;
        c.melhoria = melhoria;
        c.habilidades = habilidades;
        c.magias = magias;
        c.valorDiferenciado = e.valorDiferenciado;
        c.metamagia = metamagia;
        r.codigo = Escreve(c);
    }
    r.preco = p;
    r.mundano = mundano;
    r.peso = w;
    r.nome = Uteis::ProperCase(nome);
    r.detalhe = detalhe;
    return r;
}

}
