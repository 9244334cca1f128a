// The stat block's attacks and special manoeuvres.

#include "MontaCriatura.h"
#include "MontaCriaturaComum.h"

using namespace Criaturas;

namespace {

// A weapon's dice moved to a size by the damage table ("1d10" of a medium weapon is "2d8"
// for a large creature). False when the table has no such dice.
bool DadoNaTabela(const QString &qtdd, const QString &dano, const QString &tamanhoArma, const QString &tamanho,
                  QString &qtd, QString &dado)
{
    const QString d = Uteis::DamageBySize(qtdd.trimmed(), dano.trimmed(), tamanhoArma, tamanho).trimmed();
    const qsizetype pd = d.indexOf(QLatin1Char('d'));
    if (pd < 0)
        return false;
    qtd = Int(d.left(pd)) != 0 ? d.left(pd) : QStringLiteral("1");
    dado = d.mid(pd);
    return true;
}

// The size a row's weapon is made for: its own (TAM_ARM, a giant's Gargantuan morningstar, a
// mercane's Medium falchion) as far from the creature's size as it is from the catalogue's,
// so that a creature grown by its hit dice carries a weapon grown as much. The creature's
// size when the row names none or a size the table does not know.
QString TamanhoDaArma(const QString &tamanhoArma, const QString &tamanhoCatalogo, const QString &tamanho)
{
    const int arma = tamanhoArma.trimmed().isEmpty() ? 0 : IdPorNome(QStringLiteral("tamanho"), QStringLiteral("ATUAL"), tamanhoArma.trimmed());
    const int catalogo = IdPorNome(QStringLiteral("tamanho"), QStringLiteral("ATUAL"), tamanhoCatalogo);
    const int atual = IdPorNome(QStringLiteral("tamanho"), QStringLiteral("ATUAL"), tamanho);
    if (arma == 0 || catalogo == 0 || atual == 0)
        return tamanho;
    const QString nome = NomePorId("tamanho", "ATUAL", arma + atual - catalogo);
    return nome.isEmpty() ? tamanho : nome;
}

QString SinalAtaque(int v)
{
    return v < 0 ? QString::number(v) : QLatin1Char('+') + QString::number(v);
}

}

QString Criaturas::TextoDadosVida(int dvRaciais, const QString &dado, int niveis, const QString &dadoClasse, int modCon)
{
    QString texto;
    if (dvRaciais >= 1)
        texto = QString::number(dvRaciais) + dado;
    if (niveis >= 1)
        texto += (dvRaciais >= 1 ? QStringLiteral(" mais ") : QString()) + QString::number(niveis) + QLatin1Char('d') + dadoClasse;
    const int dados = dvRaciais + niveis;
    if (modCon >= 1)
        texto += QLatin1Char('+') + QString::number(dados * modCon);
    else if (modCon < 0)
        texto += QString::number(dados * modCon);
    return texto;
}

int Criaturas::SomaDadosVida(int dvRaciais, const QString &dado, int niveis, const QString &dadoClasse, bool classeCheia,
                             bool racialCheio, int niveisCatalogo)
{
    const auto digitos = [](const QString &d, int padrao) {
        const QString n = Uteis::DigitsOnly(d);
        return n.isEmpty() ? padrao : n.toInt();
    };
    int soma = 0;
    for (int n = 1; n <= niveis; ++n) {
        if (n <= niveisCatalogo && !classeCheia)
            soma += int(ArredondaPar(digitos(dadoClasse, 8) / 2.0)) + (n % 2 == 0 ? 1 : 0);
        else if (n == 1)
            soma += digitos(dadoClasse, 0);
        else if (classeCheia)
            soma += digitos(dadoClasse, 8);
        else
            soma += int(ArredondaPar(digitos(dadoClasse, 8) / 2.0)) + (n % 2 == 1 ? 1 : 0);
    }
    for (int n = 1; n <= dvRaciais; ++n) {
        if (racialCheio)
            soma += digitos(dado, 8);
        else
            soma += int(ArredondaPar(digitos(dado, 8) / 2.0)) + (n % 2 == 0 ? 1 : 0);
    }
    return soma;
}

QStringList Criaturas::OrigensRepetidas(const QVector<QStringList> &talentos, int vagas, const QSet<int> &linhasModelo)
{
    QStringList origens;
    QHash<qlonglong, int> vezes;
    for (int i = 0; i < vagas && i < talentos.size(); ++i) {
        const QString id = talentos.at(i).value(0).trimmed();
        if (linhasModelo.contains(i) || !Uteis::TalentoAcumula(id))
            continue;
        const qlonglong n = id.toLongLong();
        const int vez = ++vezes[n];
        if (vez > 1)
            origens << Uteis::OrigemTalento(n, vez);
    }
    return origens;
}

QString Criaturas::PartesBeneficiosCA(const QString &detalhe, int &toque, int &surpresa)
{
    QString partes;
    for (const QString &entrada : detalhe.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const qsizetype gt = entrada.indexOf(QLatin1Char('>'));
        if (gt < 0)
            continue;
        const QString abrev = entrada.left(gt);
        const int valor = Int(entrada.mid(gt + 1));
        if (valor == 0)
            continue;
        if (Uteis::BonusTypeField(QString(), abrev, QStringLiteral("SU")) == QLatin1String("1"))
            surpresa += valor;
        if (Uteis::BonusTypeField(QString(), abrev, QStringLiteral("TO")) == QLatin1String("1"))
            toque += valor;
        partes += Uteis::SignedText(valor) + QLatin1Char(' ') + Uteis::BonusTypeField(QString(), abrev, QStringLiteral("BO")) +
                  QStringLiteral(", ");
    }
    return partes;
}

QString Criaturas::PartesTamanhoDes(int acCa, int modDes)
{
    QString partes;
    if (acCa >= 1)
        partes += QLatin1Char('+') + QString::number(acCa) + QStringLiteral(" Tamanho, ");
    else if (acCa < 0)
        partes += QString::number(acCa) + QStringLiteral(" Tamanho, ");
    if (modDes > 0)
        partes += QLatin1Char('+') + QString::number(modDes) + QStringLiteral(" Des, ");
    else if (modDes < 0)
        partes += QString::number(modDes) + QStringLiteral(" Des, ");
    return partes;
}

int Criaturas::ArmaduraVestida(const QString &armadura, const QString &bonus, const QString &racial, int &ca, int &surpresa,
                               QString &partes, QString &idArmadura, QString &desloca)
{
    if (armadura.isEmpty())
        return 0;
    const TRegistroCriatura arm = Linha(QStringLiteral("SELECT ID, BONUS, DESLOCA, PENALIDADE FROM item WHERE ITEM = ?"), {armadura});
    if (arm.isEmpty())
        return 0;
    idArmadura = arm.value(QStringLiteral("ID"));
    desloca = arm.value(QStringLiteral("DESLOCA"));
    const int b = Int(arm.value(QStringLiteral("BONUS"))) + Int(Uteis::DigitsOnly(bonus));
    // Armour does not count against touch attacks; it is worn when flat-footed.
    ca += b;
    surpresa += b;
    partes += bonus.isEmpty() ? QLatin1Char('+') + arm.value(QStringLiteral("BONUS")) + QLatin1Char(' ') + armadura + QStringLiteral(", ")
                              : QLatin1Char('+') + QString::number(b) + QLatin1Char(' ') + armadura + QLatin1Char(' ') + bonus +
                                    QStringLiteral(", ");
    if (desloca == QLatin1String("Reduz") && racial != QStringLiteral("Anão")) {
        CriaturaRegras().deslocamentoReduzido = true;
        Uteis::RacialSpeedRule(QStringLiteral("M"));
    }
    return Int(arm.value(QStringLiteral("PENALIDADE")));
}

void Criaturas::ItensCA(const QString &idCriatura, const QString &idArmadura, const QString &idEscudo, bool escolheDefesas,
                        int &ca, int &toque, int &surpresa, QString &partes)
{
    for (const TRegistroCriatura &it :
         Linhas(QStringLiteral("SELECT ID_ITEM, BONUS FROM monstro_item WHERE ID_MON = ? order by ID"), {qlonglong(Int(idCriatura))})) {
        const QString idItem = it.value(QStringLiteral("ID_ITEM"));
        // The armour or shield chosen in the pane counts once, with its own enhancement.
        if ((!idArmadura.isEmpty() && Int(idItem) == Int(idArmadura)) || (!idEscudo.isEmpty() && Int(idItem) == Int(idEscudo)))
            continue;
        const int b = Int(it.value(QStringLiteral("BONUS"))) + Int(Uteis::ItemLookup(idItem, QStringLiteral("BONUS"), QString()));
        if (b == 0)
            continue;   // a weapon among the creature's items is no part of its armour class
        // Listed armour or a shield does not stop a touch attack any more than worn armour does.
        const QString classe = Uteis::ItemLookup(idItem, QStringLiteral("CLASSIFICACAO"), QString());
        const bool defesa = classe.startsWith(QStringLiteral("Armadura")) || classe == QLatin1String("Escudo");
        // Bracers of armour and an amulet of natural armour give bonuses of kinds a touch passes.
        const QString beneficios = Uteis::ItemLookup(idItem, QStringLiteral("BENEFICIOS"), QString());
        const bool passaToque = defesa || beneficios.contains(QStringLiteral("<BTP>3|")) ||
                                beneficios.contains(QStringLiteral("<BTP>4|"));
        // A pane with armour and shield boxes decides those itself: "Nenhum" takes them off.
        if (defesa && escolheDefesas)
            continue;
        ca += b;
        surpresa += b;
        if (!passaToque)
            toque += b;
        partes += Uteis::ItemLookup(idItem, QStringLiteral("ITEM"), QString()) + QStringLiteral(", ");
    }
}

std::array<int, 3> Criaturas::SalvasItens(const QString &idCriatura)
{
    std::array<int, 3> melhor{0, 0, 0};
    static const QRegularExpression reSalva(QStringLiteral("<(FORT|REF|VON)>(\\d+)"));
    for (const TRegistroCriatura &it :
         Linhas(QStringLiteral("SELECT i.BENEFICIOS FROM monstro_item m JOIN item i ON i.ID = m.ID_ITEM WHERE m.ID_MON = ?"),
                {qlonglong(Int(idCriatura))})) {
        const QString b = it.value(QStringLiteral("BENEFICIOS"));
        // Only a bonus always on; what a condition starts (<BC>) waits for its condition.
        if (!b.startsWith(QStringLiteral("<BF>")) || b.contains(QLatin1Char('@')))
            continue;
        for (auto m = reSalva.globalMatch(b); m.hasNext();) {
            const QRegularExpressionMatch s = m.next();
            const int i = s.captured(1) == QLatin1String("FORT") ? 0 : s.captured(1) == QLatin1String("REF") ? 1 : 2;
            melhor[size_t(i)] = std::max(melhor[size_t(i)], s.captured(2).toInt());
        }
    }
    return melhor;
}

QString Criaturas::TextoDeslocamento(const QVector<QStringList> &m)
{
    const QString siglas[5] = {QStringLiteral("T"), QStringLiteral("N"), QStringLiteral("L"), QStringLiteral("E"), QString()};
    const int colunas[5] = {0, 1, 2, 5, 3};
    QString desl;
    for (int k = 0; k < 5; ++k) {
        const int col = colunas[k];
        const double soma = Real(m.value(2).value(col)) + Real(m.value(3).value(col));
        if (Real(m.value(2).value(col)) > 0 || Real(m.value(3).value(col)) > 0)
            desl += (k == 0 ? QString() : QStringLiteral(", ")) +
                    Uteis::MovementText(Num(soma), k == 4 ? m.value(2).value(4) : siglas[k]);
    }
    if (desl.startsWith(QStringLiteral(", ")))
        desl = desl.mid(2);
    return desl;
}

QString Criaturas::LinhaHabilidades(const std::array<int, 6> &atributos)
{
    const char *nomes[6] = {"For ", "Des ", "Con ", "Int ", "Sab ", "Car "};
    QString hab;
    for (int i = 0; i < 6; ++i)
        hab += QString::fromLatin1(nomes[i]) + (atributos[i] == 0 ? QStringLiteral("-") : QString::number(atributos[i])) +
               (i < 5 || atributos[i] == 0 ? QStringLiteral(", ") : QString());
    return hab;
}

QString Criaturas::CodigoAtaque(const QString &base, bool fina)
{
    const bool corpo = base == QLatin1String("CC") || base == QLatin1String("TQ");
    if (corpo && fina)
        return QStringLiteral("DF");
    if (base == QLatin1String("AA") || base == QLatin1String("AD") || base == QLatin1String("TD") || fina)
        return QStringLiteral("D");
    if (corpo)
        return QStringLiteral("F");
    return QString();
}

int Criaturas::ModificadorAtaque(const QString &codigo, const std::array<int, 6> &mod)
{
    if (codigo == QLatin1String("DF"))
        return std::max(mod[0], mod[1]);
    if (codigo == QLatin1String("D"))
        return mod[1];
    return codigo == QLatin1String("F") ? mod[0] : 0;
}

int Criaturas::MelhoriaAtaque(const QString &texto, int &ataque)
{
    if (texto.trimmed() == QLatin1String("OP")) {
        ataque = 1;
        return 0;
    }
    const int n = Int(Uteis::DigitsOnly(texto));
    ataque = n;
    return n;
}

bool Criaturas::ArcoComposto(const TRegistroCriatura &item)
{
    const QString nome = item.value(QStringLiteral("ITEM"));
    return item.value(QStringLiteral("BASE")) == QLatin1String("AD") && nome.startsWith(QStringLiteral("Arco")) &&
           nome.contains(QStringLiteral("Composto")) && !item.value(QStringLiteral("BONUS")).contains(QStringLiteral("Reforçado"));
}

int Criaturas::ForcaNoDano(const TRegistroCriatura &item, int modForca, double multiplicador, int forcaArco)
{
    const QString base = item.value(QStringLiteral("BASE"));
    const bool forca = base == QLatin1String("CC") || base == QLatin1String("AA") ||
                       item.value(QStringLiteral("BONUS")).contains(QStringLiteral("Reforçado"));
    // A bow that is not composite takes a Strength penalty, never a bonus. A composite bow
    // takes no penalty and adds the bonus its rating allows, never raised by half for the two
    // hands; a bow with no rating is taken as made for its wielder.
    if (ArcoComposto(item))
        return forcaArco >= 0 ? std::clamp(modForca, 0, forcaArco) : std::max(0, modForca);
    const QString nome = item.value(QStringLiteral("ITEM"));
    if (!forca && base == QLatin1String("AD") && nome.startsWith(QStringLiteral("Arco")) && modForca < 0)
        return modForca;
    if (!forca || multiplicador <= 0)
        return 0;
    // Only a bonus is halved or raised by half (secondary attack, two hands); a penalty counts whole.
    if (modForca < 0)
        return modForca;
    // The fraction is dropped, as the game drops it.
    return int(modForca * multiplicador);
}

bool Criaturas::DadoModeloTm(const QString &idModelo, const QString &tamanho, QString &qtd, QString &dado, double &multiplicador)
{
    if (!TemDigito(idModelo))
        return false;
    const TRegistroCriatura tm = Linha(QStringLiteral("SELECT QTD_DADO, DADO, XFOR FROM modelo_tm WHERE ID_MOD = ? and TAMANHO = ?"),
                                       {qlonglong(Int(idModelo)), tamanho});
    if (tm.isEmpty())
        return false;
    if (Int(tm.value(QStringLiteral("QTD_DADO"))) != 0)
        qtd = tm.value(QStringLiteral("QTD_DADO")).trimmed();
    if (!tm.value(QStringLiteral("DADO")).trimmed().isEmpty())
        dado = tm.value(QStringLiteral("DADO")).trimmed();
    if (Real(tm.value(QStringLiteral("XFOR"))) != 0)
        multiplicador = Real(tm.value(QStringLiteral("XFOR")));
    return true;
}

bool Criaturas::TipoDeAtaqueServe(const QString &tipo, const QString &base)
{
    if (tipo == QLatin1String("ALL"))
        return true;
    if (tipo == QLatin1String("ACC"))
        return base == QLatin1String("CC");
    if (tipo == QLatin1String("AAD"))
        return base == QLatin1String("AD") || base == QLatin1String("TD");
    if (tipo == QLatin1String("AAR"))
        return base == QLatin1String("AA");
    if (tipo == QLatin1String("ATO"))
        return base == QLatin1String("TQ");
    if (tipo == QLatin1String("ATD"))
        return base == QLatin1String("TD");
    return false;
}

QString Criaturas::AtaquesIterativos(int ataque, int bba)
{
    QStringList serie{SinalAtaque(ataque)};
    for (int k = 1; k <= 3 && bba > 5 * k; ++k)
        serie << SinalAtaque(ataque - 5 * k);
    return serie.join(QLatin1Char('/'));
}

// The attack lines: the creature's and its templates' attack rows (the unarmed strike of a
// monk or of a creature that advances by class in front), the pane's two weapon slots
// replacing a row's weapon or adding one, and the summary's attack entries.
QString TMontaCriatura::Ataques(Construcao &c, int bba)
{
    TEstadoCriatura &e = EstadoCriatura();
    const std::array<int, 6> &mod = CriaturaRegras().modificadores;
    const QString idM1 = e.idModelo1, idM2 = e.idModelo2;
    const auto talento = [&](const char *id) {
        return Uteis::ListContains(QLatin1String(id), e.listaTalentos, true, true, true);
    };
    QVector<TRegistroCriatura> linhas;
    if (TemDigito(idM1))
        linhas = Linhas(QStringLiteral("SELECT * FROM monstro_atq WHERE ID_MON = ? or ID_MOD = ? or ID_MOD = ? ORDER BY ORD"),
                        {qlonglong(Int(e.id)), qlonglong(Int(idM1)), qlonglong(Int(idM2))});
    else
        linhas = Linhas(QStringLiteral("SELECT * FROM monstro_atq WHERE ID_MON = ? ORDER BY ORD"), {qlonglong(Int(e.id))});
    QVector<QPair<int, TRegistroCriatura>> numeradas;
    for (int i = 0; i < linhas.size(); ++i)
        numeradas.append({i + 1, linhas[i]});

    // The unarmed strike of a monk or of a creature that advances by class.
    if (e.idClasse == QLatin1String("9") || e.registro.value(QStringLiteral("PROG_CLAS")).trimmed() == QLatin1String("1")) {
        QString qtd = QStringLiteral("1"), dado = QStringLiteral("d3");
        if (e.idClasse == QLatin1String("9")) {
            // The monk table of a Medium monk: 1d6 at 1st-3rd, 1d8 at 4th-7th, 1d10 at
            // 8th-11th, 2d6 at 12th-15th, 2d8 at 16th-19th, 2d10 at 20th (index 0 is 1st).
            const int i = m_painel.NivelIndice();
            if (i >= 19)
                qtd = QStringLiteral("2"), dado = QStringLiteral("d10");
            else if (i >= 15)
                qtd = QStringLiteral("2"), dado = QStringLiteral("d8");
            else if (i >= 11)
                qtd = QStringLiteral("2"), dado = QStringLiteral("d6");
            else if (i >= 7)
                dado = QStringLiteral("d10");
            else if (i >= 3)
                dado = QStringLiteral("d8");
            else
                dado = QStringLiteral("d6");
        }
        const QString d = Uteis::DamageBySize(qtd, dado, QStringLiteral("Médio"), e.tamanho);
        const qsizetype pd = d.indexOf(QLatin1Char('d'));
        TRegistroCriatura r;
        r.insert(QStringLiteral("ID"), QStringLiteral("0"));
        r.insert(QStringLiteral("ORD"), QStringLiteral("1"));
        r.insert(QStringLiteral("ID_MON"), e.id);
        r.insert(QStringLiteral("TIPO"), QStringLiteral("Ataque:"));
        r.insert(QStringLiteral("ID_ARM"), QStringLiteral("727"));
        r.insert(QStringLiteral("BASE"), QStringLiteral("1"));
        r.insert(QStringLiteral("XFOR"), QStringLiteral("1"));
        r.insert(QStringLiteral("USA_BBA"), QStringLiteral("1"));
        r.insert(QStringLiteral("QTD_DADO"), pd > 0 ? d.left(pd) : QStringLiteral("1"));
        r.insert(QStringLiteral("DADO"), pd >= 0 ? d.mid(pd, 3) : QString());
        numeradas.prepend({0, r});
    }

    const TSlotArma encaixes[2] = {m_painel.Arma(1), m_painel.Arma(2)};
    const int tamanho = Int(c.tamanho.value(QStringLiteral("AC_CA")));
    // Weapon Finesse serves the light weapons and the three the feat names besides.
    const bool acuidade = talento("207");
    const auto fina = [acuidade](const TRegistroCriatura &item) {
        static const QStringList nomeadas{QStringLiteral("Florete"), QStringLiteral("Chicote"),
                                          QStringLiteral("Corrente com Cravos")};
        return acuidade && (item.value(QStringLiteral("CATEGORIA")) == QLatin1String("Leve") ||
                            nomeadas.contains(item.value(QStringLiteral("ITEM"))));
    };
    const bool arcano = idM1 == QLatin1String("46") || idM2 == QLatin1String("46");
        m_armas.clear();
    for (const TSlotArma &s : encaixes)
        if (s.indice >= 0)
            m_armas = Uteis::ListInsertSorted(s.arma, m_armas);

    static const QString kColunasItem = QStringLiteral(
        "SELECT ID, ITEM, QTDD, DANO, DECISIVO, MARGEM, BASE, BONUS, BENEFICIOS, CATEGORIA, TAMANHO FROM item WHERE ");
    // Each attack sums only its own weapon benefits; another owner's rows stay.
    const auto limpa = [] {
        Sql::Comando del = Regras::Banco().Prepara(
            QStringLiteral("delete from benmon where ID_PM = ? and (TIPO = '<AAC>' or TIPO = '<ADN>')"));
        del.bind(1, kDono);
        del.step();
    };
    // The weapon's benefits and those of the feats chosen for it, under the attack's number.
    // Weapon specialization's +2 is added by the damage step itself, once.
    const auto aplica = [&](const TRegistroCriatura &item, int n) {
        const QString origem = QStringLiteral("ATQ_") + QString::number(n);
        const QString b = item.value(QStringLiteral("BENEFICIOS")).trimmed();
        if (!b.isEmpty() && b != QLatin1String("."))
            Uteis::Beneficio_(b, QStringLiteral("MA"), QStringLiteral("BC"), origem, 0);
        const QString nome = item.value(QStringLiteral("ITEM"));
        if (nome.isEmpty())
            return;
        for (const QStringList &t : e.talentos) {
            if (t.value(2) != nome || Int(t.value(0)) == 178 || !TemDigito(t.value(0)))
                continue;
            const QString bt = Uteis::FeatLookup(t.value(0).trimmed(), QStringLiteral("BENEFICIOS"), QString()).trimmed();
            if (!bt.isEmpty() && bt != QLatin1String("."))
                Uteis::Beneficio_(bt, QStringLiteral("MA"), QStringLiteral("BC"), origem, 0);
        }
    };
    const auto especializada = [&](const QString &nome) {
        for (const QStringList &t : e.talentos)
            if (Int(t.value(0)) == 178 && !nome.isEmpty() && t.value(2) == nome)
                return true;
        return false;
    };
    // Ability code and attack bonus; an attack kind with no ability leaves the code empty.
    const auto habilidade = [&](const TRegistroCriatura &item, int beneficios, QString &codigo) {
        codigo = Criaturas::CodigoAtaque(item.value(QStringLiteral("BASE")), fina(item));
        // A creature with no Strength score attacks in melee with its Dexterity.
        if (c.atributos[0] == 0 && (codigo == QLatin1String("F") || codigo == QLatin1String("DF")))
            codigo = QStringLiteral("D");
        return codigo.isEmpty() ? 0 : tamanho + bba + Criaturas::ModificadorAtaque(codigo, mod) + beneficios;
    };
    // Strength (its fraction dropped), damage benefits and enhancement, and weapon
    // specialization; the summary's part leaves Strength out.
    const auto dano = [&](const TRegistroCriatura &item, int n, double multiplicador, int melhoria, int &parteDano,
                          int forcaArco = -1) {
        const int beneficios = Uteis::SumBenefits(QStringLiteral("<ADN>"), QString::number(n), kDono, QStringLiteral("M"));
        parteDano = beneficios + melhoria;
        int modDano = Criaturas::ForcaNoDano(item, mod[0], multiplicador, forcaArco) + parteDano;
        if (especializada(item.value(QStringLiteral("ITEM")))) {
            modDano += 2;
            parteDano += 2;
        }
        return modDano;
    };
    const auto textoDano = [](int v) { return v == 0 ? QString() : SinalAtaque(v); };
    const auto melhoriaDe = &Criaturas::MelhoriaAtaque;

    // Worn items that always help a kind of attack (bracers of archery on the bows): their
    // attack and damage bonuses on each attack of that kind.
    QStringList vestidos;
    for (const TRegistroCriatura &w :
         Linhas(QStringLiteral("SELECT i.BENEFICIOS FROM monstro_item m JOIN item i ON i.ID = m.ID_ITEM WHERE m.ID_MON = ?"),
                {qlonglong(Int(e.id))})) {
        const QString b = w.value(QStringLiteral("BENEFICIOS"));
        if (b.startsWith(QStringLiteral("<BF>")) && !b.contains(QLatin1Char('@')) && b.contains(QStringLiteral("<TPA>")) &&
            (b.contains(QStringLiteral("<AC>")) || b.contains(QStringLiteral("<DN>"))))
            vestidos << b;
    }
    const auto vestidosNoAtaque = [&vestidos](const QString &base, int &ataque, int &dano) {
        ataque = dano = 0;
        for (const QString &b : vestidos)
            if (Criaturas::TipoDeAtaqueServe(Uteis::TagValue(QStringLiteral("<TPA>"), b), base)) {
                ataque += Int(Uteis::TagValue(QStringLiteral("<AC>"), b));
                dano += Int(Uteis::TagValue(QStringLiteral("<DN>"), b));
            }
    };

    QString resumo = QStringLiteral("<ATQ>");
    QString idSlot1 = QStringLiteral("000");
    int ultima = 0;
    for (const auto &numerada : numeradas) {
        const int n = numerada.first;
        const TRegistroCriatura &l = numerada.second;
        const auto v = [&](const char *col) { return l.value(QLatin1String(col)); };
        const QString nr = QString::number(n);
        limpa();
        TRegistroCriatura item = Linha(kColunasItem + QStringLiteral("ID = ?"), {qlonglong(Int(v("ID_ARM")))});
        const QString itemDaLinha = item.value(QStringLiteral("ID"));
        const bool natural = item.value(QStringLiteral("TAMANHO")) == QLatin1String("Natural");
        QString magico = v("MAGICO");
        QString entrada;
        if (!natural) {
            int slot = 0;
            if (n == encaixes[0].linha || (TemDigito(v("ID_ARM")) && Int(v("ID_ARM")) == Int(idSlot1)))
                slot = 1;
            else if (n == encaixes[1].linha)
                slot = 2;
            if (slot) {
                const TSlotArma &s = encaixes[slot - 1];
                if (s.indice == 0)
                    continue;   // "Nenhuma": the creature goes without this weapon
                if (s.indice >= 1) {
                    if (slot == 1)
                        idSlot1 = v("ID_ARM");
                    if (s.arma != item.value(QStringLiteral("ITEM")))
                        item = Linha(kColunasItem + QStringLiteral("ITEM = ?"), {s.arma});
                    magico = s.melhoria;
                    entrada = QStringLiteral("<AR") + nr + QStringLiteral(">|") + item.value(QStringLiteral("ID")) +
                              QStringLiteral("||BA|");
                }
            }
        }
        if (entrada.isEmpty())
            entrada = QStringLiteral("<AR") + nr + QStringLiteral(">|") + v("ID_ARM") + QStringLiteral("||") +
                      (v("USA_BBA").trimmed() == QLatin1String("1") ? QStringLiteral("BA") : v("BASE").trimmed()) +
                      QLatin1Char('|');
        ultima = n;
        const auto it = [&](const char *col) { return item.value(QLatin1String(col)); };
        if (!it("ITEM").isEmpty())
            m_armas = Uteis::ListInsertSorted(it("ITEM"), m_armas);
        aplica(item, n);

        QString codigo;
        int ataque = habilidade(item, Uteis::SumBenefits(QStringLiteral("<AAC>"), nr, kDono, QStringLiteral("M")), codigo);
        int parte = tamanho + Uteis::SumBenefits(QStringLiteral("<AAC>"), nr, kDono, QStringLiteral("M"));
        entrada += codigo + QLatin1Char('|');
        int melhoriaAtaque = 0;
        const int melhoria = melhoriaDe(magico, melhoriaAtaque);
        ataque += melhoriaAtaque;
        parte += melhoriaAtaque;
        if (v("BASE").trimmed() == QLatin1String("2")) {
            const int penalidade = natural && talento("648") ? 0 : natural && talento("81") ? -2 : -5;
            ataque += penalidade;
            parte += penalidade;
        }
        // The row's own composite bow with its Strength rating (FOR_ARCO): a wielder whose
        // Strength bonus falls short of the rating uses it at -2.
        int forcaArco = -1;
        if (it("ID") == itemDaLinha && Criaturas::ArcoComposto(item) && TemDigito(v("FOR_ARCO"))) {
            forcaArco = Int(v("FOR_ARCO"));
            if (mod[0] < forcaArco) {
                ataque -= 2;
                parte -= 2;
            }
        }
        if (arcano) {
            ataque += 15;
            parte += 15;
        }
        int ataqueVestido = 0, danoVestido = 0;
        vestidosNoAtaque(it("BASE").trimmed(), ataqueVestido, danoVestido);
        ataque += ataqueVestido;
        parte += ataqueVestido;
        entrada += QString::number(parte) + QLatin1Char('|');

        // Dice: a slot weapon's moved to the creature's size, a natural attack's own (or its
        // template's for "dx"); a weapon of no slot keeps its row's, as a natural attack does.
        QString qtd = Int(v("QTD_DADO")) != 0 ? v("QTD_DADO").trimmed() : it("QTDD");
        QString dado = !v("DADO").trimmed().isEmpty() ? v("DADO").trimmed() : it("DANO");
        double multiplicador = Real(v("XFOR"));
        const bool emSlot = !natural && !it("ITEM").isEmpty() &&
                            ((encaixes[0].indice >= 0 && encaixes[0].arma.contains(it("ITEM"))) ||
                             (encaixes[1].indice >= 0 && encaixes[1].arma.contains(it("ITEM"))));
        if (emSlot) {
            QString q, d;
            const QString tamanhoArma = it("ID") == itemDaLinha
                                            ? TamanhoDaArma(v("TAM_ARM"), e.registro.value(QStringLiteral("TAMANHO")), e.tamanho)
                                            : e.tamanho;
            if (DadoNaTabela(it("QTDD"), it("DANO"), it("TAMANHO"), tamanhoArma, q, d)) {
                qtd = q;
                dado = d;
                // The row's own weapon keeps the row's use of it (an off hand, two hands on a
                // one-handed weapon); a weapon the pane put in its place is used as its kind is.
                if (it("ID") != itemDaLinha || Real(v("XFOR")) <= 0)
                    multiplicador = it("CATEGORIA") == QStringLiteral("Duas Mãos") ? 1.5 : 1.0;
            }
        } else if (natural && dado.toLower().contains(QLatin1String("dx"))) {
            for (const QString &m : {idM1, idM2})
                if (Criaturas::DadoModeloTm(m, e.tamanho, qtd, dado, multiplicador))
                    break;
        } else if (natural && e.tamanho != e.registro.value(QStringLiteral("TAMANHO"))) {
            // A creature grown by its hit dice bites and claws with dice grown as much.
            QString q, d;
            if (DadoNaTabela(qtd, dado, e.registro.value(QStringLiteral("TAMANHO")), e.tamanho, q, d)) {
                qtd = q;
                dado = d;
            }
        }
        int parteDano = 0;
        const int modDano = dano(item, n, multiplicador, melhoria, parteDano, forcaArco) + danoVestido;
        parteDano += danoVestido;
        // A natural attack whose block prints a fixed figure (an octopus's arms only hold: "0";
        // a tiny viper's bite, "1 plus poison") keeps it at the head of the row's rider, with no
        // dice of the row's own: that figure is the damage, whatever the weapon's dice.
        QString rider = v("BONUS").trimmed();
        const QString danoFixo = natural ? Criaturas::DanoFixoLinha(v("QTD_DADO"), v("DADO"), rider, &rider) : QString();

        // The page line.
        const QString qtdAtaques = Int(v("QTD")) >= 2 ? v("QTD").trimmed() + QLatin1Char(' ') : QString();
        QString texto = qtdAtaques + it("ITEM") + (melhoria >= 1 ? QStringLiteral(" +") + QString::number(melhoria) : QString()) +
                        QLatin1Char(':');
        if (ataque < 0)
            texto += QLatin1Char(' ') + QString::number(ataque);
        else if (v("USA_BBA").trimmed() != QLatin1String("1"))
            texto = qtdAtaques + it("ITEM") + QStringLiteral(": +") + QString::number(ataque);
        else
            texto += QLatin1Char(' ') + AtaquesIterativos(ataque, bba);
        texto += QStringLiteral(" (Dano: ") + (danoFixo.isEmpty() ? qtd + dado + textoDano(modDano) : danoFixo);
        if (!danoFixo.isEmpty()) {
            texto += QLatin1Char(')');
        } else if (!it("MARGEM").trimmed().isEmpty()) {
            const int decisivo = std::max(1, Int(it("DECISIVO"), 1));
            const int critico = modDano < 0 ? modDano : modDano * decisivo;
            texto += QStringLiteral(" [") + it("MARGEM").trimmed() + QStringLiteral(": ") + QString::number(Int(qtd) * decisivo) +
                     dado + textoDano(critico) + QStringLiteral("])");
        } else {
            texto += QLatin1Char(')');
        }
        if (!rider.isEmpty())
            texto += QLatin1Char('(') + rider + QLatin1Char(')');
        texto.replace(QStringLiteral("))"), QStringLiteral(")"));
        Uteis::BuildPage(QStringLiteral("CampoValor"), v("TIPO").trimmed().isEmpty() ? QStringLiteral("e") : v("TIPO"), texto);

        // The entry says what the line says: a fixed figure is the whole damage, with no
        // Strength, and the rider is what is left of the row's text beside it.
        if (!danoFixo.isEmpty())
            entrada += danoFixo + QLatin1Char('|') + Uteis::MoneyText(0, 1) + QLatin1Char('|') + rider;
        else
            entrada += QString::number(parteDano) + QLatin1Char('|') + Uteis::MoneyText(multiplicador, 1) + QLatin1Char('|') +
                       v("BONUS");
        entrada += QLatin1Char('|') + v("QTD").trimmed() + QStringLiteral("|</AR") + nr + QStringLiteral(">|");
        resumo += entrada;
    }

    // Weapons chosen in a slot that the creature's rows do not have: "ou" lines, numbered on
    // after the rows so that they never hide one.
    for (const TSlotArma &s : encaixes) {
        if (s.indice < 1 || s.linha != -1)
            continue;
        const int n = ++ultima;
        const QString nr = QString::number(n);
        limpa();
        const TRegistroCriatura item = Linha(kColunasItem + QStringLiteral("ITEM = ?"), {s.arma});
        const auto it = [&](const char *col) { return item.value(QLatin1String(col)); };
        aplica(item, n);
        QString codigo;
        int ataque = habilidade(item, Uteis::SumBenefits(QStringLiteral("<AAC>"), nr, kDono, QStringLiteral("M")), codigo);
        int parte = tamanho + Uteis::SumBenefits(QStringLiteral("<AAC>"), nr, kDono, QStringLiteral("M"));
        int melhoriaAtaque = 0;
        const int melhoria = melhoriaDe(s.melhoria, melhoriaAtaque);
        ataque += melhoriaAtaque;
        parte += melhoriaAtaque;
        if (arcano) {
            ataque += 15;
            parte += 15;
        }
        QString qtd = it("QTDD"), dado = it("DANO");
        if (it("TAMANHO") != e.tamanho) {
            QString q, d;
            if (DadoNaTabela(it("QTDD"), it("DANO"), it("TAMANHO"), e.tamanho, q, d))
                qtd = q, dado = d;
        }
        const double multiplicador = it("CATEGORIA") == QStringLiteral("Duas Mãos") ? 1.5 : 1.0;
        int parteDano = 0;
        const int modDano = dano(item, n, multiplicador, melhoria, parteDano);
        resumo += QStringLiteral("<AR") + nr + QStringLiteral(">|") + it("ID") + QStringLiteral("||BA|") + codigo +
                  QLatin1Char('|') + QString::number(parte) + QLatin1Char('|') + QString::number(parteDano) + QLatin1Char('|') +
                  Uteis::MoneyText(multiplicador, 1) + QStringLiteral("|||</AR") + nr + QStringLiteral(">|");

        QString texto = it("ITEM") + (melhoria >= 1 ? QStringLiteral(" +") + QString::number(melhoria) : QString()) +
                        QLatin1Char(':') + QLatin1Char(' ') + (ataque < 0 ? QString::number(ataque) : AtaquesIterativos(ataque, bba)) +
                        QStringLiteral(" (Dano: ") + qtd + dado + textoDano(modDano);
        if (!it("MARGEM").trimmed().isEmpty())
            texto += QStringLiteral(" [") + it("MARGEM").trimmed() + QLatin1Char('x') + QString::number(std::max(1, Int(it("DECISIVO"), 1))) +
                     QStringLiteral("])");
        else
            texto += QLatin1Char(')');
        texto.replace(QStringLiteral("))"), QStringLiteral(")"));
        Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("ou"), texto);
    }
    return resumo + QStringLiteral("</ATQ>");
}

// Grapple and the other manoeuvres: size, Strength and the action benefits.
void TMontaCriatura::Manobras(Construcao &c, int bba)
{
    const TEstadoCriatura &e = EstadoCriatura();
    const int forca = CriaturaRegras().modificadores[0];
    const int agarrar = Int(c.tamanho.value(QStringLiteral("AGARRAR")));
    const int atropelar = Int(c.tamanho.value(QStringLiteral("ATROPELAR")));
    const auto acao = [](const char *id) {
        return Uteis::SumBenefits(QStringLiteral("<AÇA>"), QLatin1String(id), kDono, QStringLiteral("M"));
    };
    const QString bipede = e.registro.value(QStringLiteral("BIPEDE")).trimmed();
    // Dwarves and four-legged creatures stand fast.
    const int estavel = c.racial.contains(QStringLiteral("Anão")) || bipede == QLatin1String("Q") || bipede == QLatin1String("R")
                            ? 4
                            : 0;
    const auto t = [](int v) { return Uteis::SignedText(v); };
    const QString texto = QStringLiteral("Agarrar/Agarrado: ") + t(bba + agarrar + forca + acao("14")) +
                          QStringLiteral(", Imobilizado: ") + t(bba + agarrar + forca + acao("48")) +
                          QStringLiteral(", Atropelado: ") + t(atropelar + forca + acao("89") + estavel) +
                          QStringLiteral(", Encontrão: ") + t(atropelar + forca + acao("95") + estavel) +
                          QStringLiteral(", Desarme: ") + t(bba + atropelar + forca + acao("94")) +
                          QStringLiteral(", Separar: ") + t(bba + atropelar + forca + acao("69"));
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Manobras Especiais:"), texto);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
}
