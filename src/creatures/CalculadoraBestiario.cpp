/*
 * Computes one creature by driving a private pane through the same steps as a user: open, choose
 * class and level, choose template, then read the results. The pane works on program-wide state,
 * so a guard saves that state and opens a database savepoint first, and undoes both on leaving,
 * whether by return or by exception. Results must therefore be copied out while the guard is still
 * alive.
 */
#include "CalculadoraBestiario.h"
#include "PainelBestiario.h"

#include "Beneficio.h"
#include "Beneficios.h"
#include "IBancoRegras.h"
#include "LeituraRegras.h"
#include "Sessao.h"

#include <stdexcept>

namespace Bestiario {

namespace {

class TPaginaCalculo : public IPaginaCriatura {
public:
    QString html;
    void Carrega(const QString &h) override { html = h; }
};

// What a build changes program-wide, taken before and put back after, also on a failure.
class TGuardaCalculo {
public:
    TGuardaCalculo()
        : m_criatura(EstadoCriatura()), m_regras(CriaturaRegras()), m_interpretador(EstadoInterpretador()),
          m_beneficios(EstadoBeneficios()), m_montando(Sessao().vMontando), m_crinado(Sessao().Crinado)
    {
        // If this throws, the destructor will not run, but no flag has been changed yet. The old
        // flags were already copied in the initialiser list.
        Regras::Banco().Prepara(QStringLiteral("SAVEPOINT calcula_criatura")).run();
        Sessao().vMontando = false;
        Sessao().Crinado = false;
    }
    ~TGuardaCalculo()
    {
        // An exception leaving a destructor would end the program, so database errors stop here
        // and the in-memory state below is still restored.
        try {
            Regras::Banco().Prepara(QStringLiteral("ROLLBACK TO calcula_criatura")).run();
            // ROLLBACK TO undoes the changes but leaves the savepoint open; RELEASE removes it.
            Regras::Banco().Prepara(QStringLiteral("RELEASE calcula_criatura")).run();
        } catch (...) {
        }
        EstadoCriatura() = m_criatura;
        CriaturaRegras() = m_regras;
        EstadoInterpretador() = m_interpretador;
        EstadoBeneficios() = m_beneficios;
        Sessao().vMontando = m_montando;
        Sessao().Crinado = m_crinado;
    }

private:
    TEstadoCriatura m_criatura;
    TCriaturaRegras m_regras;
    TEstadoInterpretador m_interpretador;
    TEstadoBeneficios m_beneficios;
    bool m_montando, m_crinado;
};

QString nomeCalculo(const char *tabela, const char *campo, qint64 id)
{
    // Table and column names cannot be bound as parameters, so they are spliced in and must come
    // from literals in the code. The id is bound.
    Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT %1 FROM %2 WHERE ID = ?")
                                                 .arg(QString::fromLatin1(campo), QString::fromLatin1(tabela)));
    q.bind(1, id);
    return q.step() ? q.texto(0) : QString();
}

}

TCalculoCriatura CalculaCriatura(const TPedidoCalculo &p)
{
    // Declared first so that it is destroyed last, after the pane and the page are gone.
    TGuardaCalculo guarda;
    TPaginaCalculo pagina;
    TPainelBestiario painel(pagina, TFontesPainel());
    QString falha;
    // Keeps the latest alert instead of showing it; it becomes the exception text if no summary
    // comes out.
    painel.alerta = [&falha](const QString &t) { falha = t; };
    // The first build is the creature as the pane opens it.
    if (p.criatura <= 0 || !painel.Abre(QStringLiteral("dados"), p.criatura, QString(), QString()))
        throw std::runtime_error(QStringLiteral("a criatura %1 não consta do catálogo").arg(p.criatura).toStdString());
    if (p.classe > 0) {
        const QString classe = nomeCalculo("classe", "CLASSE", p.classe);
        if (classe.isEmpty())
            throw std::runtime_error(QStringLiteral("a classe %1 não consta das regras").arg(p.classe).toStdString());
        // A class the box does not list is added to the pane, so the choice is not limited to what
        // the box offers.
        if (!painel.CmbCLA.Seleciona(classe))
            painel.AcrescentaClasse(classe);
        // Levels above 20 count as 20, and 0 leaves the pane's own choice. The level is set before
        // the class change is run.
        if (p.nivel >= 1)
            painel.CmbNV.Seleciona(QString::number(std::min(p.nivel, 20)));
        painel.CmbCLAChange();
    } else if (p.nivel >= 1 && painel.CmbCLA.indice >= 1) {
        // Without a requested class, a level counts only if opening the creature left a class
        // selected; otherwise it is ignored.
        painel.CmbNV.Seleciona(QString::number(std::min(p.nivel, 20)));
        painel.CmbDVChange();
    }
    // A template the creature does not take is left out, as the pane would not offer it.
    if (p.modelo > 0) {
        // An unknown id gives an empty name and is skipped, whereas an unknown class throws.
        const QString modelo = nomeCalculo("modelo", "MODELO", p.modelo);
        if (!modelo.isEmpty() && painel.CmbMod.Seleciona(modelo))
            painel.CmbModChange();
    }
    const TEstadoCriatura &e = EstadoCriatura();
    // An empty summary is the sign that the build failed.
    if (e.resumo.isEmpty())
        throw std::runtime_error((falha.isEmpty() ? QStringLiteral("a criatura %1 não pôde ser montada").arg(p.criatura) : falha)
                                     .toStdString());
    TCalculoCriatura r;
    r.registro = EscreveMON(painel.Preparada());
    r.resumo = e.resumo;
    r.titulo = painel.Montador().Valores().titulo;
    r.nd = TextoND(e.nd);
    r.pericias = painel.TextoPRC();
    r.talentos = painel.TextoTAL();
    r.pagina = pagina.html;
    return r;
}

}
