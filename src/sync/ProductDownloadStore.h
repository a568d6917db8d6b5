#pragma once

#include "core/StoreResult.h"
#include "sync/CentralProduct.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

// Every statement of the product download: the change marker and the write of
// the local product table, and the query on the central service's database.
class ProductDownloadStore
{
public:
    // The marker of an empty product table.
    static inline const QString FirstMarker = QStringLiteral("20010101000000");

    explicit ProductDownloadStore(QSqlDatabase local) : m_db(std::move(local)) {}

    // The greatest change stamp (STOCKNAME3) of the local products; FirstMarker
    // when there is none.
    StoreResult<QString> marker();

    // Replaces each product by its downloaded row, whole, in one transaction:
    // a failure part way leaves every product as it was, so the marker stays
    // and the next download fetches the same changes. `progress` hears the
    // count of rows written so far.
    StoreResult<> writeProducts(const CentralProducts &products, const std::function<void(int)> &progress = {});

    // The products of this company and store on the central service whose
    // stamp is later than `marker`, in stamp order. Runs on `central`, in the
    // thread that opened it.
    static StoreResult<CentralProducts> fetchChanged(QSqlDatabase central, const QString &company,
                                                     const QString &store, const QString &marker);

private:
    QSqlDatabase m_db;
};
