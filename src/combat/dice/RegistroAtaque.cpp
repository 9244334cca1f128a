/*
 * Builds attack, spell and healing records as tagged commands and reads them back into a
 * TRegistro. A roll first becomes a TParte, an ordered list of fields whose names are checked as
 * they are written. The record functions then place that part after the address fields, which come
 * from Cabeca except in MagiaArma, and add saves, benefits and flags. Ler goes the other way and
 * settles on one form, one species and one save. Field order matters between the two sides, as a
 * save's effect is looked for right behind the save.
 */
#include "RegistroAtaque.h"

#include <QRegularExpression>

#include <stdexcept>

namespace Registro {

namespace {

// Only ASCII text belongs here: a UTF-8 accented letter would turn into two characters.
QString SRegistro(const char *t) { return QString::fromLatin1(t); }

void Anexa(Canal::TComando &c, const TParte &parte)
{
    for (const TCampo &f : parte.Campos())
        c.AddTag(f.first, f.second);
}

// The save's tag: "Fort", "Fortitude" and "FORT" all write "FORT"; what names no save
// (a stray word in a spell's row) writes none rather than a field of its own.
QString TagSalvamento(const QString &tipo)
{
    const QString t = tipo.trimmed().toUpper();
    // Matching the beginning is enough to take long names, so "Reflexos" becomes "REF" and
    // "Vontade" becomes "VON".
    for (const char *k : {"FORT", "REF", "VON"})
        if (t.startsWith(QLatin1String(k)))
            return SRegistro(k);
    return QString();
}

void AnexaSalvamento(Canal::TComando &c, const TSalvamento &s)
{
    const QString tag = TagSalvamento(s.tipo);
    if (tag.isEmpty())
        return;
    // The effect must directly follow its save. Cura can write two saves, and Ler tells their
    // effects apart by this position.
    c.AddTag(tag, s.cd);
    c.AddTag(SRegistro("EFT"), s.efeito);
}

// A benefit string counts when it holds more than the "." that means none.
bool TemTexto(const QString &t)
{
    return !t.isEmpty() && t != QLatin1String(".");
}

Canal::TComando Cabeca(const TEnvio &e, const QString &palavra, bool comAtacante)
{
    // A healing record keeps a destination of "0" as it stands; the other kinds have it turned
    // into "MST".
    const QString destino = palavra == QLatin1String("CUR") ? e.destino : Enderecado(e.destino);
    Canal::TComando c{destino, palavra};
    c.AddTag(SRegistro("ALV"), e.alvo);
    if (comAtacante)
        c.AddTag(SRegistro("ATC"), e.atacante);
    c.AddTag(SRegistro("RET"), e.retorno);
    c.AddTag(SRegistro("POS"), e.posicao);
    return c;
}

}

// ---- TParte ---------------------------------------------------------------------------

TParte &TParte::Campo(const QString &tag, const QString &valor)
{
    // Checked here, where the roll writes it, not later when the record is sent.
    if (!Canal::NomeDeTagValido(tag))
        throw std::invalid_argument("Registro::TParte: nome de campo inválido: " + tag.toStdString());
    // No earlier field is looked for, so writing a tag twice keeps both. Valor and Troca then work
    // on the first one.
    m_campos.append({tag, valor});
    return *this;
}

TParte &TParte::Campo(const QString &tag, qint64 valor) { return Campo(tag, QString::number(valor)); }

TParte &TParte::Marca(const QString &tag) { return Campo(tag, QString()); }

bool TParte::Tem(const QString &tag) const
{
    for (const TCampo &f : m_campos)
        if (f.first == tag)
            return true;
    return false;
}

// A missing field and one written by Marca both answer an empty text; only Tem tells them apart.
QString TParte::Valor(const QString &tag) const
{
    for (const TCampo &f : m_campos)
        if (f.first == tag)
            return f.second;
    return QString();
}

// Changes an existing field and never adds one; false means the tag was not there.
bool TParte::Troca(const QString &tag, const QString &valor)
{
    for (TCampo &f : m_campos) {
        if (f.first == tag) {
            f.second = valor;
            return true;
        }
    }
    return false;
}

void TParte::Renomeia(const QString &de, const QString &para)
{
    // The check comes before the loop, so a bad name throws with the part still unchanged.
    if (!Canal::NomeDeTagValido(para))
        throw std::invalid_argument("Registro::TParte: nome de campo inválido: " + para.toStdString());
    // Unlike Troca, this touches each field with the old name. Values and positions are kept.
    for (TCampo &f : m_campos)
        if (f.first == de)
            f.first = para;
}

// ---- Roll parts -----------------------------------------------------------------------

TParte ParteArma(const TAtaqueArma &a)
{
    TParte p;
    p.Campo(SRegistro("AC"), a.ataque);
    // The same optional governs "CR" here and "DDC" further down, so the critical dice are written
    // only with a confirmation roll.
    if (a.confirmacao)
        p.Campo(SRegistro("CR"), *a.confirmacao);
    p.Campo(SRegistro("DN"), a.dano);
    if (a.danoCritico)
        p.Campo(SRegistro("DC"), *a.danoCritico);
    p.Campo(SRegistro("NM"), a.nome);
    p.Campo(SRegistro("TP"), a.tipoDano);
    if (!a.quebra.isEmpty())
        p.Campo(SRegistro("QB"), a.quebra);
    // The total was written as "AC" and is renamed in place, so it keeps its first position. Ler
    // knows a disarm or sunder by the absence of "AC", which is why the field is not written
    // twice.
    if (a.especial == TEspecialArma::Desarme)
        p.Renomeia(SRegistro("AC"), SRegistro("DSA"));
    else if (a.especial == TEspecialArma::Separar)
        p.Renomeia(SRegistro("AC"), SRegistro("SEP"));
    if (a.bando)
        p.Campo(SRegistro("BAN"), *a.bando);
    p.Campo(SRegistro("DDN"), a.dadosNormal);
    if (a.confirmacao)
        p.Campo(SRegistro("DDC"), a.dadosCritico);
    if (!a.imunesCritico.isEmpty())
        p.Campo(SRegistro("NID"), a.imunesCritico);
    if (!a.elementais.isEmpty())
        p.Campo(SRegistro("DELE"), a.elementais);
    return p;
}

QString TagManobra(TManobra m)
{
    switch (m) {
    case TManobra::Agarrar: return SRegistro("AGA");
    case TManobra::Imobilizar: return SRegistro("IMB");
    case TManobra::Atropelar: return SRegistro("ATP");
    case TManobra::Encontrao: return SRegistro("ENC");
    }
    // Reached only by a value outside the enumerators, which is then treated as a grapple.
    return SRegistro("AGA");
}

TParte ParteManobra(const TAtaqueManobra &m)
{
    TParte p;
    // The touch roll and the opposed test are independent, so a part may hold both. Ler then takes
    // "AC" as the attack, while the manoeuvre's tag decides the species.
    if (m.toque)
        p.Campo(SRegistro("AC"), *m.toque);
    if (m.teste)
        p.Campo(TagManobra(m.tipo), *m.teste);
    p.Campo(SRegistro("NM"), m.nome);
    p.Campo(SRegistro("TP"), m.tipoDano);
    if (!m.quebra.isEmpty())
        p.Campo(SRegistro("QB"), m.quebra);
    return p;
}

TParte ParteHabilidade(const THabilidade &h)
{
    TParte p;
    // Without an attack roll the field is still written, with the value that Ler turns into
    // acertaSempre.
    p.Campo(SRegistro("AC"), h.ataque.value_or(AcertoAutomatico));
    // Ability damage has no "DN". Its "ID" is what Ataque later recognises in order to add "BEN"
    // and "FRC".
    if (h.danoAtributo) {
        p.Campo(SRegistro("ID"), IdDanoAtributo);
        p.Campo(SRegistro("ROD"), 999);
    } else {
        p.Campo(SRegistro("DN"), h.dano);
    }
    p.Campo(SRegistro("NM"), h.nome);
    p.Campo(SRegistro("TP"), h.descricao);
    const QString salvamento = TagSalvamento(h.salvamento.tipo);
    if (!salvamento.isEmpty()) {
        p.Campo(salvamento, h.salvamento.cd);
        p.Campo(SRegistro("EFT"), h.salvamento.efeito);
    }
    return p;
}

TParte ParteMagia(const TMagiaRolagem &m)
{
    TParte p;
    p.Campo(SRegistro("AC"), m.ataque.value_or(AcertoAutomatico));
    if (m.resistencia)
        p.Campo(SRegistro("RM"), *m.resistencia);
    // The amount goes under one tag or the other, never both, so Ler fills either cura or dano
    // from it.
    p.Campo(m.cura ? SRegistro("CUR") : SRegistro("DN"), m.valor);
    p.Campo(SRegistro("ATC"), m.conjurador);
    if (m.bando)
        p.Campo(SRegistro("BAN"), *m.bando);
    return p;
}

// ---- Whole records --------------------------------------------------------------------

QString Enderecado(const QString &destino)
{
    // Blanks are ignored only for the comparison; any other destination is returned as it came.
    return destino.trimmed() == QLatin1String("0") ? SRegistro("MST") : destino;
}

QString RodadasPermanentes(const QString &beneficios)
{
    // The match stops at the next bar or tag, so each duration is replaced on its own:
    // "<ROD>3|A<ROD>10|" becomes "<ROD>999|A<ROD>999|". One without a closing bar is left alone.
    static const QRegularExpression re(QStringLiteral("<ROD>[^|<]*\\|"));
    QString t = beneficios;
    t.replace(re, QStringLiteral("<ROD>999|"));
    return t;
}

Canal::TComando Ataque(const TEnvio &e, const TParte &parte, const TAnexos &anexos, bool emAtributo,
                       const QString &beneficios, const QString &fracasso, const QString &efeitoSalvamento)
{
    // Only the head word changes with emAtributo; the fields that follow are built the same way.
    Canal::TComando c = Cabeca(e, emAtributo ? SRegistro("MAG") : SRegistro("ATQ"), true);
    Anexa(c, parte);
    if (!anexos.elemento.isEmpty())
        c.AddTag(SRegistro("ELE"), anexos.elemento);
    if (!anexos.extra.isEmpty())
        c.AddTag(SRegistro("EXT"), anexos.extra);
    // Defence and improvement are flags: the value is empty and Ler looks only for the tag's
    // presence.
    if (anexos.defesa == TDefesa::Toque)
        c.AddTag(SRegistro("TQ"), QString());
    else if (anexos.defesa == TDefesa::Surpresa)
        c.AddTag(SRegistro("SP"), QString());
    if (anexos.aprimorado)
        c.AddTag(SRegistro("AP"), QString());
    // The part's "ID" decides this, not emAtributo. The benefit is sent only when the save's
    // effect is exactly "Reduz", otherwise "." stands for none, while the failure text is written
    // in both cases with its durations made permanent.
    if (parte.Valor(SRegistro("ID")) == QString::number(IdDanoAtributo)) {
        const bool reduz = efeitoSalvamento == QLatin1String("Reduz");
        c.AddTag(SRegistro("BEN"), reduz ? RodadasPermanentes(beneficios) : SRegistro("."));
        c.AddTag(SRegistro("FRC"), RodadasPermanentes(fracasso));
    }
    return c;
}

Canal::TComando EfeitoMagia(const TEnvio &e, const TMagia &m, const TParte &parte)
{
    Canal::TComando c = Cabeca(e, SRegistro("MAG"), true);
    c.AddTag(SRegistro("NM"), m.nome);
    c.AddTag(SRegistro("ID"), m.id);
    c.AddTag(SRegistro("ROD"), m.rodadas);
    // Both tags are written even without content, but the empty forms differ: "BEN" becomes an
    // empty text and "FRC" a ".". AtaqueMagia and Cura leave the tags out instead.
    c.AddTag(SRegistro("BEN"), TemTexto(m.beneficios) ? m.beneficios : QString());
    c.AddTag(SRegistro("FRC"), TemTexto(m.fracasso) ? m.fracasso : SRegistro("."));
    Anexa(c, parte);
    AnexaSalvamento(c, m.salvamento);
    if (!m.elemento.isEmpty())
        c.AddTag(SRegistro("ELE"), m.elemento);
    if (m.toque)
        c.AddTag(SRegistro("TQ"), QString());
    c.AddTag(SRegistro("FT"), m.filtro);
    return c;
}

Canal::TComando MagiaArma(const TEnvio &e, const TMagia &m, const QString &textoArma)
{
    // This record has no destination word: "MAG" stands first. Ler would therefore take "MAG" as
    // the destination and "ARMA" as an unknown form. The weapon text also fills "BEN" in place of
    // the spell's own benefits.
    Canal::TComando c{SRegistro("MAG"), SRegistro("ARMA")};
    c.AddTag(SRegistro("ALV"), e.alvo);
    c.AddTag(SRegistro("ATC"), e.atacante);
    c.AddTag(SRegistro("RET"), e.retorno);
    c.AddTag(SRegistro("POS"), e.posicao);
    c.AddTag(SRegistro("ROD"), m.rodadas);
    c.AddTag(SRegistro("BEN"), textoArma);
    c.AddTag(SRegistro("NM"), m.nome);
    c.AddTag(SRegistro("ID"), m.id);
    c.AddTag(SRegistro("FT"), m.filtro);
    return c;
}

Canal::TComando AtaqueMagia(const TEnvio &e, const TMagia &m, const TParte &parte)
{
    Canal::TComando c = Cabeca(e, SRegistro("ATQ"), true);
    c.AddTag(SRegistro("NM"), m.nome);
    // A blank id writes no field at all, while EfeitoMagia writes the id as it is, even when
    // empty.
    if (!m.id.trimmed().isEmpty())
        c.AddTag(SRegistro("ID"), m.id.trimmed());
    Anexa(c, parte);
    AnexaSalvamento(c, m.salvamento);
    if (TemTexto(m.beneficios))
        c.AddTag(SRegistro("BEN"), m.beneficios);
    if (TemTexto(m.fracasso))
        c.AddTag(SRegistro("FRC"), m.fracasso);
    if (!m.elemento.isEmpty())
        c.AddTag(SRegistro("ELE"), m.elemento);
    if (m.toque)
        c.AddTag(SRegistro("TQ"), QString());
    return c;
}

Canal::TComando Cura(const TEnvio &e, const TMagia &m, const TParte &parte)
{
    // The head leaves out "ATC" here; a part made by ParteMagia brings its own, taken from
    // conjurador.
    Canal::TComando c = Cabeca(e, SRegistro("CUR"), false);
    Anexa(c, parte);
    // The order counts when both saves have the same type, because Ler then takes the first one in
    // the record.
    AnexaSalvamento(c, m.salvamentoProprio);
    AnexaSalvamento(c, m.salvamento);
    if (TemTexto(m.beneficios))
        c.AddTag(SRegistro("BEN"), m.beneficios);
    if (TemTexto(m.fracasso))
        c.AddTag(SRegistro("FRC"), m.fracasso);
    if (m.toque)
        c.AddTag(SRegistro("TQ"), QString());
    // The filter is fixed, so m.filtro has no effect on a healing record.
    c.AddTag(SRegistro("FT"), SRegistro("Cura"));
    return c;
}

Canal::TComando Reenderecado(const Canal::TComando &registro, const QString &destino)
{
    // With a head of no words the destination can be replaced as field 0, and the head's size is
    // restored afterwards. The work is done on a copy, and destino is written as given, without
    // the "0" to "MST" change of Enderecado.
    Canal::TComando c = registro.ComCabeca(0);
    c.SetCampo(0, destino);
    return c.ComCabeca(registro.TamanhoCabeca());
}

// ---- Reading --------------------------------------------------------------------------

std::optional<int> Inteiro(const QString &texto)
{
    // Nine digits at most keep the value within an int, as 999999999 is below 2147483647. Blanks
    // and a plus sign are refused, so "+5" gives no number.
    static const QRegularExpression re(QStringLiteral("^-?[0-9]{1,9}$"));
    if (!re.match(texto).hasMatch())
        return std::nullopt;
    return texto.toInt();
}

QStringList TRegistro::PartesQuebra() const
{
    if (quebra.isEmpty())
        return {};
    QStringList p = quebra.split(u'|');
    // Padding and cutting give exactly five entries for any text that is not empty, so a caller
    // may index 0 to 4: "a|b" yields a, b and three empty ones. An empty text gives an empty list.
    while (p.size() < 5)
        p.append(QString());
    return p.mid(0, 5);
}

TRegistro Ler(QStringView texto)
{
    return Ler(Canal::TComando::Ler(texto));
}

TRegistro Ler(const Canal::TComando &comando)
{
    TRegistro r;
    // At most the destination and the form's word are kept as the head; qMin covers a command with
    // fewer words.
    r.comando = comando.ComCabeca(qMin(2, int(comando.Palavras().size())));
    const Canal::TComando &c = r.comando;
    const QStringList &w = c.Palavras();
    r.destino = w.value(0);
    const QString cabeca = w.value(1);
    if (cabeca == QLatin1String("ATQ"))
        r.forma = TForma::Ataque;
    else if (cabeca == QLatin1String("MAG"))
        r.forma = TForma::Magia;
    else if (cabeca == QLatin1String("CUR"))
        r.forma = TForma::Cura;

    r.alvo = c.Tag(SRegistro("ALV"));
    r.atacante = c.Tag(SRegistro("ATC"));
    r.temRetorno = c.TemTag(SRegistro("RET"));
    r.retorno = c.Tag(SRegistro("RET"));
    r.posicao = c.Tag(SRegistro("POS"));

    // The first tag present wins even when its value is unreadable; the attack is then SemAtaque
    // and the later tags are not tried.
    for (const char *campo : {"AC", "DSA", "SEP"}) {
        if (c.TemTag(SRegistro(campo))) {
            r.campoAtaque = SRegistro(campo);
            r.ataque = Inteiro(c.Tag(r.campoAtaque)).value_or(SemAtaque);
            break;
        }
    }
    r.acertaSempre = r.campoAtaque == QLatin1String("AC") && r.ataque == AcertoAutomatico;

    // The dispatchers' order: pin, overrun, bull rush, grapple, then disarm or sunder.
    const struct {
        const char *tag;
        TEspecie especie;
    } manobras[] = {{"IMB", TEspecie::Imobilizar}, {"ATP", TEspecie::Atropelar}, {"ENC", TEspecie::Encontrao},
                    {"AGA", TEspecie::Agarrar}};
    for (const auto &m : manobras) {
        if (c.TemTag(SRegistro(m.tag))) {
            r.especie = m.especie;
            // An unreadable value leaves manobra empty, although the species is already set by the
            // tag.
            r.manobra = Inteiro(c.Tag(SRegistro(m.tag)));
            break;
        }
    }
    // A manoeuvre found above outranks the attack field, so a record with both "AC" and "AGA"
    // stays a grapple.
    if (r.forma != TForma::Desconhecida && r.especie == TEspecie::Desconhecida) {
        if (r.campoAtaque == QLatin1String("DSA"))
            r.especie = TEspecie::Desarme;
        else if (r.campoAtaque == QLatin1String("SEP"))
            r.especie = TEspecie::Separar;
        else if (r.forma == TForma::Ataque)
            r.especie = TEspecie::Ataque;
        else if (r.forma == TForma::Magia)
            r.especie = TEspecie::Magia;
        else
            r.especie = TEspecie::Cura;
    }
    // The manoeuvre tags were read without regard to the head, so a species found under an unknown
    // form has to be cleared again.
    if (r.forma == TForma::Desconhecida)
        r.especie = TEspecie::Desconhecida;

    r.resistencia = c.TemTag(SRegistro("RM")) ? Inteiro(c.Tag(SRegistro("RM"))) : std::nullopt;
    // Presence is kept apart from the value, because a missing and an unreadable confirmation both
    // read as SemAtaque.
    r.temConfirmacao = c.TemTag(SRegistro("CR"));
    r.confirmacao = Inteiro(c.Tag(SRegistro("CR"))).value_or(SemAtaque);
    r.dano = Inteiro(c.Tag(SRegistro("DN"))).value_or(0);
    if (c.TemTag(SRegistro("DC")))
        r.danoCritico = Inteiro(c.Tag(SRegistro("DC"))).value_or(0);
    if (c.TemTag(SRegistro("CUR")))
        r.cura = Inteiro(c.Tag(SRegistro("CUR"))).value_or(0);
    // A missing or unreadable count means one, which is why ParteArma and ParteMagia can leave the
    // tag out.
    r.bando = c.TemTag(SRegistro("BAN")) ? Inteiro(c.Tag(SRegistro("BAN"))).value_or(1) : 1;

    r.nome = c.Tag(SRegistro("NM"));
    r.tipoDano = c.Tag(SRegistro("TP"));
    r.quebra = c.Tag(SRegistro("QB"));
    r.id = c.Tag(SRegistro("ID"));
    r.rodadas = Inteiro(c.Tag(SRegistro("ROD"))).value_or(0);
    r.temBeneficios = c.TemTag(SRegistro("BEN"));
    r.beneficios = c.Tag(SRegistro("BEN"));
    r.temFracasso = c.TemTag(SRegistro("FRC"));
    r.fracasso = c.Tag(SRegistro("FRC"));

    // The first present of FORT, VON, REF is asked; its effect is the field right after it.
    const QList<TCampo> &tags = c.Tags();
    // The types are tried in this order wherever they stand in the record, so "FORT" is chosen
    // even if "VON" was written before it.
    for (const char *tipo : {"FORT", "VON", "REF"}) {
        const QString t = SRegistro(tipo);
        for (qsizetype i = 0; i < tags.size(); ++i) {
            if (tags[i].first != t)
                continue;
            r.salvamento.tipo = t;
            r.salvamento.cd = Inteiro(tags[i].second).value_or(0);
            // The neighbour is preferred since a second save may have an effect of its own. Only
            // when the next field is something else is the record's "EFT" looked up by name.
            r.salvamento.efeito = (i + 1 < tags.size() && tags[i + 1].first == QLatin1String("EFT"))
                                      ? tags[i + 1].second
                                      : c.Tag(SRegistro("EFT"));
            break;
        }
        if (!r.salvamento.Vazio())
            break;
    }

    r.dadosNormal = c.Tag(SRegistro("DDN"));
    r.dadosCritico = c.Tag(SRegistro("DDC"));
    r.imunesCritico = c.Tag(SRegistro("NID"));
    r.elementais = c.Tag(SRegistro("DELE"));
    r.elemento = c.Tag(SRegistro("ELE"));
    r.extra = c.Tag(SRegistro("EXT"));
    r.filtro = c.Tag(SRegistro("FT"));
    // Touch is checked first and wins if a record carries both flags.
    r.defesa = c.TemTag(SRegistro("TQ")) ? TDefesa::Toque : c.TemTag(SRegistro("SP")) ? TDefesa::Surpresa : TDefesa::Normal;
    r.aprimorado = c.TemTag(SRegistro("AP"));
    return r;
}

}
