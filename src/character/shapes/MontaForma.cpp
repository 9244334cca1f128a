#include "MontaForma.h"

#include "Numeros.h"
#include "Pagina.h"
#include "Tags.h"

#include <QRegularExpression>

#include <cmath>

namespace Formas {

namespace {

QString tagMontaForma(const QString &registro, const char *campo) { return Uteis::GetTag(registro, QLatin1String(campo)).trimmed(); }

int inteiroMontaForma(const QString &t, int padrao = 0)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    if (ok)
        return n;
    const double d = QString(t.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? int(Uteis::Trunca(d)) : padrao;
}

QString entreTags(const char *tag, const QString &valor)
{
    const QString t = QLatin1String(tag);
    return QLatin1Char('<') + t + QLatin1Char('>') + valor + QStringLiteral("</") + t + QLatin1Char('>');
}

}

QString TextoAtributos(const Atributos &a)
{
    static const char *const nomes[] = {"For", "Des", "Con", "Int", "Sab", "Car"};
    QStringList partes;
    for (int i = 0; i < 6; ++i)
        partes << QLatin1String(nomes[i]) + QLatin1Char(' ') +
                      (a[size_t(i)] == 0 ? QStringLiteral("-") : QString::number(a[size_t(i)]));
    return partes.join(QStringLiteral(", "));
}

QString TextoResistencias(int fort, int ref, int von)
{
    const auto v = [](int n) { return n < 0 ? QString::number(n) : QStringLiteral("+") + QString::number(n); };
    return QStringLiteral("Fort ") + v(fort) + QStringLiteral(", Ref ") + v(ref) + QStringLiteral(", Von ") + v(von);
}

QString TextoNivelDesafio(double nd)
{
    return TextoDecimal(nd > 1 ? Uteis::ArredondaPar(nd) : nd);
}

QString TextoTesouro(const QString &moedas, const QString &bens, const QString &itens, const QString &tesouros)
{
    QString t;
    const auto parte = [&t](const QString &valor, const QString &nenhum, const QString &de) {
        const QString v = valor.trimmed();
        if (v == QLatin1String("Nenhum"))
            t += nenhum + QStringLiteral(", ");
        else if (!v.isEmpty())
            t += v + de + QStringLiteral(", ");
    };
    parte(moedas, QStringLiteral("Nenhuma Moeda"), QStringLiteral(" de Moedas"));
    parte(bens, QStringLiteral("Nenhum Bem"), QStringLiteral(" de Bens"));
    parte(itens, QStringLiteral("Nenhum Item"), QStringLiteral(" de Itens"));
    if (!tesouros.trimmed().isEmpty())
        t += tesouros.trimmed() + QStringLiteral(", ");
    t.chop(std::min<qsizetype>(2, t.size()));
    return t;
}

QString TextoProgressao(const QString &prog1De, const QString &prog1A, const QString &tamanho, const QString &prog2De,
                        const QString &prog2A, const QString &prog2Tm, const QString &progClas)
{
    QString t;
    if (!prog1De.trimmed().isEmpty())
        t = prog1De.trimmed() + QStringLiteral(" a ") + prog1A.trimmed() + QLatin1Char(' ') + tamanho.trimmed();
    if (!prog2De.trimmed().isEmpty())
        t += (t.isEmpty() ? QString() : QStringLiteral(", ")) + prog2De.trimmed() + QStringLiteral(" a ") + prog2A.trimmed() +
             QLatin1Char(' ') + prog2Tm.trimmed();
    if (progClas.trimmed() == QLatin1String("1"))
        t += (t.isEmpty() ? QString() : QStringLiteral(" ou ")) + QStringLiteral("Conforme a classe de personagem");
    return t;
}

QString TextoCarga(const std::array<double, 3> &c, double fator)
{
    const auto kg = [](double v) { return Uteis::FormatDecimal(QString(), QStringLiteral("V"), v) + QStringLiteral("Kg"); };
    return QStringLiteral("Leve até ") + kg(c[0] * fator) + QStringLiteral(" | Média até ") + kg(c[1] * fator) +
           QStringLiteral(" | Pesada até ") + kg(c[2] * fator) + QStringLiteral(" | Erguer até ") + kg(c[2] * fator * 2) +
           QStringLiteral(" | Empurrar até ") + kg(c[2] * fator * 5);
}

TFormaMontada MontaMON(const TPedidoMON &p, const TPersonagemMON &c, const TFontesMON &f)
{
    TFormaMontada m;
    const QString &r = p.registroMonstro;
    m.idMonstro = tagMontaForma(r, "ID").toLongLong();
    if (m.idMonstro <= 0)
        return m;
    m.valida = true;
    const auto soma = [&f](const char *tipo) { return f.soma ? f.soma(QLatin1String(tipo)) : 0; };
    m.nomeMonstro = tagMontaForma(r, "MONSTRO");
    m.tipo = tagMontaForma(r, "TIPO");
    m.dadosVida = std::max(1, p.dadosVida);
    m.linhaFonte = p.linhaFonte + QStringLiteral("Criatura: ") + m.nomeMonstro + QLatin1Char(' ') +
                   (f.livro ? f.livro(tagMontaForma(r, "ID_FON")) : QString()) + QStringLiteral(" Página: ") +
                   tagMontaForma(r, "PAGINA");

    // The body, grown when the shape's hit dice reach the creature's larger size.
    TCorpo corpo{p.propostos, tagMontaForma(r, "TAMANHO"), LeReal(tagMontaForma(r, "ESPACO")),
                 LeReal(tagMontaForma(r, "ALCANCE")), LeReal(tagMontaForma(r, "ND"))};
    if (Cresce(m.dadosVida, tagMontaForma(r, "PROG2_DE")) && f.crescimento)
        if (const std::optional<TLinhaTamanho> l = f.crescimento(corpo.tamanho, tagMontaForma(r, "PROG2_TM")))
            corpo = AplicaCrescimento(corpo, *l);
    m.tamanho = corpo.tamanho;
    m.espaco = corpo.espaco;
    m.alcance = corpo.alcance;

    TMetodoForma metodo{p.metodo, p.habilidade, m.idMonstro,
                        {tagMontaForma(r, "FORCA"), tagMontaForma(r, "DESTREZA"), tagMontaForma(r, "CONSTITUICAO")},
                        {tagMontaForma(r, "FOR_MOD"), tagMontaForma(r, "DES_MOD"), tagMontaForma(r, "CON_MOD")},
                        p.teto18};
    m.atributos = AtributosPorMetodo(metodo, corpo.atributos, c.atributos);
    static const char *const somas[] = {"<FOR>", "<DES>", "<CON>", "<INT>", "<SAB>", "<CAR>"};
    for (int i = 0; i < 6; ++i) {
        m.atributos[size_t(i)] += soma(somas[i]);
        m.modificadores[size_t(i)] = m.atributos[size_t(i)] == 0 ? 0 : Uteis::AbilityModifier(m.atributos[size_t(i)]);
    }

    // The wearer keeps the training: base attack and base saves are the character's.
    m.bba = int(Uteis::Trunca(c.bba));
    m.nd = NivelDesafio(corpo.nd, inteiroMontaForma(tagMontaForma(r, "QTD_DV")), m.dadosVida, tagMontaForma(r, "ID_CLA"),
                        inteiroMontaForma(tagMontaForma(r, "NIV_CLA")), tagMontaForma(p.registroTipo, "ND_DV"));
    m.fort = int(Uteis::Trunca(c.fort)) + m.modificadores[2] + soma("<FORT>");
    m.ref = int(Uteis::Trunca(c.ref)) + m.modificadores[1] + soma("<REF>");
    m.von = int(Uteis::Trunca(c.von)) + m.modificadores[4] + soma("<VON>");

    if (MesmoNome(p.metodo, QStringLiteral("Licantropia"))) {
        const TPVLicantropo l =
            PVLicantropo(c.pvAtu, c.pvBf, c.pvDd, c.pvTmp, c.nivel, c.deficit, c.modificadores[2], m.modificadores[2]);
        m.pvCon = l.pvCon;
        m.pvMax = l.pvMax;
        m.pvAtual = l.atual;
        m.linhaDV = LinhaDadosVida(c.classes, m.modificadores[2] * c.nivel, m.pvMax);
        m.textoPV = (c.formaAtiva ? c.pvGuardado.section(QLatin1Char('/'), 0, 0) : QString::number(m.pvAtual)) +
                    QLatin1Char('/') + QString::number(m.pvMax);
    } else {
        m.pvMax = c.pvMax;
        m.pvAtual = c.pvAtu;
        m.linhaDV = LinhaDadosVida(c.classes, c.modificadores[2] * c.nivel, c.pvMax);
        m.textoPV = c.pvFicha;
    }
    m.iniciativa = m.modificadores[1] + soma("<INI>");

    const Deslocamentos criatura{tagMontaForma(r, "DESL_TERRA"), tagMontaForma(r, "DESL_NADO"),
                                 tagMontaForma(r, "DESL_ESCALA"), tagMontaForma(r, "DESL_VOO"),
                                 tagMontaForma(r, "TIPO_VOO"), tagMontaForma(r, "DESL_ESCAVA")};
    m.emVigor = EmVigor(criatura, Deslocamentos{});
    m.movimento = TextoMovimento(m.emVigor, Deslocamentos{}, criatura[4]);

    // Armour class: the body's natural armour and deflection, the bonus the creature row names.
    TEntradaCA ca;
    ca.acCa = f.acTamanho ? f.acTamanho(m.tamanho) : 0;
    ca.modDestreza = m.modificadores[1];
    ca.armadura = c.armadura;
    ca.escudo = c.escudo;
    ca.caArmadura = c.caArmadura;
    ca.caEscudo = c.caEscudo;
    ca.destrezaMaxima = c.destrezaMaxima;
    ca.bonus << TBonusCA{QStringLiteral("Natural"), inteiroMontaForma(tagMontaForma(r, "CA_MATURAL")), false, true}
             << TBonusCA{QStringLiteral("Deflexão"), inteiroMontaForma(tagMontaForma(r, "CA_DEFLEXAO")), true, true};
    const QString outro = tagMontaForma(r, "CA_OUT");
    const int bonus = inteiroMontaForma(tagMontaForma(r, "CA_BON"));
    if (outro == QLatin1String("Natural"))
        ca.bonus << TBonusCA{outro, bonus, false, true};
    else if (outro == QStringLiteral("Deflexão") || outro == QStringLiteral("Intuição"))
        ca.bonus << TBonusCA{outro, bonus, true, true};
    else if (outro == QLatin1String("Racial") || outro == QLatin1String("Velocidade"))
        ca.bonus << TBonusCA{outro, bonus, true, true};
    m.ca = ClasseArmadura(ca);

    // The page.
    Uteis::BuildPage(QStringLiteral("Iniciar"));
    const QString subtipo = tagMontaForma(r, "SUBTIPO");
    if (!c.nome.trimmed().isEmpty()) {
        Uteis::BuildPage(QStringLiteral("Titulo"), c.nome);
        Uteis::BuildPage(QStringLiteral("Centro"), m.nomeMonstro + QStringLiteral(", ") + m.tipo + QStringLiteral(" (") +
                                                       m.tamanho +
                                                       (subtipo.isEmpty() ? QString() : QStringLiteral(" - ") + subtipo) +
                                                       QLatin1Char(')'));
    } else {
        Uteis::BuildPage(QStringLiteral("Titulo"), QStringLiteral("Forma de ") + m.nomeMonstro);
        const QString tipo = c.tipo == m.tipo || c.tipo.isEmpty() ? m.tipo : c.tipo + QLatin1Char('/') + m.tipo;
        Uteis::BuildPage(QStringLiteral("Centro"), tipo + QStringLiteral(" (") + m.tamanho + QLatin1Char(')'));
    }
    const auto campo = [](const char *rotulo, const QString &valor) {
        Uteis::BuildPage(QStringLiteral("CampoValor"), QString::fromUtf8(rotulo), valor);
    };
    campo("Dados de Vida:", m.linhaDV);
    campo("Iniciativa:", Uteis::SignedText(m.iniciativa));
    campo("Deslocamento:", m.movimento);
    campo("CA:", m.ca.texto);
    campo("Espaço/Alcance:", TextoDecimal(m.espaco) + QLatin1Char('/') + TextoDecimal(m.alcance));
    campo("Testes de Resistência:", TextoResistencias(m.fort, m.ref, m.von));
    campo("Habilidades:", TextoAtributos(m.atributos));
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    campo("Ataque Base:", QString::number(m.bba));
    if (f.plano)
        campo("Plano de Origem:", f.plano(tagMontaForma(r, "ID_PLN")));
    campo("Ambiente / Clima:", tagMontaForma(r, "AMBIENTE") + QLatin1Char('/') + tagMontaForma(r, "CLIMA"));
    campo("Organização:", tagMontaForma(r, "ORGANIZACAO"));
    campo("Nível de Desafio:", TextoNivelDesafio(m.nd));
    campo("Tesouros:", TextoTesouro(tagMontaForma(r, "MOEDAS"), tagMontaForma(r, "BENS"), tagMontaForma(r, "ITENS"),
                                    tagMontaForma(r, "TESOUROS")));
    campo("Tendência:", c.tendencia1 + QLatin1Char('/') + c.tendencia2);
    campo("Progressão:", TextoProgressao(tagMontaForma(r, "PROG1_DE"), tagMontaForma(r, "PROG1_A"), tagMontaForma(r, "TAMANHO"),
                                         tagMontaForma(r, "PROG2_DE"), tagMontaForma(r, "PROG2_A"),
                                         tagMontaForma(r, "PROG2_TM"), tagMontaForma(r, "PROG_CLAS")));
    campo("Ajuste de Nível:", QString::number(inteiroMontaForma(tagMontaForma(r, "AJUSTENIVEL"))));
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    // Load: a quadruped's factor for a four-legged body.
    const std::pair<double, double> fatores = f.fatoresCarga ? f.fatoresCarga(m.tamanho) : std::pair(1.0, 1.0);
    const QString bipede = tagMontaForma(r, "BIPEDE");
    double fator = bipede == QLatin1String("Q") || bipede == QLatin1String("R") ? fatores.second : fatores.first;
    if (fator <= 0)
        fator = 1;
    const std::array<double, 3> carga = f.carga ? f.carga(m.atributos[0]) : std::array<double, 3>{999, 999, 999};
    campo("Carga:", TextoCarga(carga, fator));
    // The creature's own description, a line each.
    const QStringList descricao = tagMontaForma(r, "DESCRICAO").split(QRegularExpression(QStringLiteral("[\\r\\n]+")),
                                                                      Qt::SkipEmptyParts);
    if (!descricao.isEmpty()) {
        Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
        Uteis::BuildPage(QStringLiteral("LinhaNegrito"), QStringLiteral("Descrições da Criatura:"));
        for (const QString &l : descricao)
            if (!l.trimmed().isEmpty())
                Uteis::BuildPage(QStringLiteral("LinhaSimples"), l.trimmed());
    }
    // The feats' descriptions, each up to its class blocks ("----").
    bool primeiro = true;
    for (const TSlotTalento &t : p.talentos) {
        if (t.id.isEmpty() || !f.descricaoTalento)
            continue;
        QString d = f.descricaoTalento(t.id);
        const qsizetype corte = d.indexOf(QLatin1String("----"));
        if (corte >= 0)
            d = d.left(corte);
        d = d.trimmed();
        if (d.isEmpty())
            continue;
        if (primeiro) {
            Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
            Uteis::BuildPage(QStringLiteral("LinhaNegrito"), QStringLiteral("Descrições dos Talentos:"));
            primeiro = false;
        }
        Uteis::BuildPage(QStringLiteral("CampoValor"), t.nome, d);
    }
    const QString descTipo = tagMontaForma(p.registroTipo, "DESCRICAO");
    if (!descTipo.isEmpty()) {
        Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
        Uteis::BuildPage(QStringLiteral("CampoValor"), m.tipo + QLatin1Char(':'), descTipo);
    }
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    campo("Fonte:", m.linhaFonte);
    m.html = Uteis::FecharPagina();

    // The creature summary the roll, damage and actions forms read.
    static const char *const tags[] = {"FOR", "DES", "CON", "INT", "SAB", "CAR"};
    m.resumo = entreTags("ID", QString::number(m.idMonstro)) + entreTags("NM", c.nome) + entreTags("CRIA", m.nomeMonstro) +
               entreTags("PV", QString::number(m.pvAtual)) + entreTags("PVA", m.textoPV) +
               entreTags("DV", QString::number(m.dadosVida) + tagMontaForma(r, "DV")) +
               entreTags("INI", QString::number(m.iniciativa)) + entreTags("TAM", m.tamanho) +
               entreTags("CA", QStringLiteral("%1 T:%2 S:%3").arg(m.ca.ca).arg(m.ca.toque).arg(m.ca.surpresa)) +
               entreTags("FRT", QString::number(m.fort)) + entreTags("REF", QString::number(m.ref)) +
               entreTags("VON", QString::number(m.von));
    for (int i = 0; i < 6; ++i)
        m.resumo += entreTags(tags[i], QString::number(m.atributos[size_t(i)]));
    m.resumo += entreTags("BBA", QString::number(m.bba)) + entreTags("AESP", QStringLiteral("-")) +
                entreTags("ND", TextoNivelDesafio(m.nd));
    // The ally-kind summary.
    m.resumoAliado = entreTags("ID", QString::number(m.idMonstro)) +
                     (c.nome.trimmed().isEmpty() ? QString() : entreTags("NOME", c.nome)) +
                     entreTags("MONSTRO", m.nomeMonstro) + entreTags("TIPO", m.tipo) + entreTags("TAMANHO", m.tamanho) +
                     entreTags("PV", QString::number(m.pvAtual)) + entreTags("DV", QString::number(m.dadosVida)) +
                     entreTags("INICIA", QString::number(m.iniciativa)) + entreTags("DESLOCA", m.movimento) +
                     entreTags("CA", QString::number(m.ca.ca)) + entreTags("FORT", QString::number(m.fort)) +
                     entreTags("REF", QString::number(m.ref)) + entreTags("VON", QString::number(m.von)) +
                     entreTags("HAB", TextoAtributos(m.atributos));
    return m;
}

}
